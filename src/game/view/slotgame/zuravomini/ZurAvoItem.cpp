/*
 * Builds one face as a button whose whole picture is a single control holding the background, win
 * frame, icon, burst layer and two amounts. The table sets the amounts and starts the win blink
 * and the burst, which run independently. `stop` halts both, while only `hideWin` takes the win
 * frame away.
 */
#include "game/view/slotgame/zuravomini/ZurAvoItem.h"

#include "engine/display/Image.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/controller/game/minigame/ZurAvoRecords.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/view/BaseScreen.h"
#include "game/view/widget/EffectXoay.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kItemPressed = 0.98f, kItemLabelSize = 20, kItemLabelH = 30;
constexpr std::uint32_t kItemTotalColour = 0xFFFFFF, kItemOwnColour = 0xF9C80C;
constexpr float kItemBurstScale = 0.45f;
} // namespace

ZurAvoItem::ZurAvoItem(const Look& look, int faceIndex)
    : eng::Button(eng::make<eng::Control>()), selection(ZurAvoRecords::SELECTIONS[std::size_t(faceIndex)]),
      face(faceIndex) {
    // The cast holds because the constructor has just passed an `eng::Control` to the button as
    // its skin. Everything is added to this control, so the parts belong to the skin.
    face_ = eng::Ref<eng::Control>(static_cast<eng::Control*>(skin(eng::ButtonState::Up)));
    face_->resize(WIDTH, HEIGHT);
    resize(WIDTH, HEIGHT);
    setPressedScale(kItemPressed);

    face_->addChild<eng::Image>(BaseScreen::getTexture(look.background))->resize(WIDTH, HEIGHT);
    win_ = face_->addChild<eng::Image>(BaseScreen::getTexture(look.win));
    win_->resize(WIDTH, HEIGHT);
    win_->setVisible(false);
    auto icon = face_->addChild<eng::Image>(
        BaseScreen::getTexture(look.iconPrefix + std::string(ZurAvoRecords::STEMS[std::size_t(faceIndex)])));
    icon->setPosition((WIDTH - icon->width()) / 2, (HEIGHT - icon->height()) / 2);
    burstLayer_ = face_->addChild<eng::Node>();
    // The layer's origin is the face's centre, so the effect is placed and scaled about that
    // point.
    burstLayer_->setPosition(WIDTH / 2, HEIGHT / 2);
    burstLayer_->setScale(kItemBurstScale);

    lbTotal_ =
        Widgets::add(*face_, Widgets::label(kItemLabelSize, kItemTotalColour, eng::Align::Center, WIDTH, kItemLabelH));
    lbTotal_->setPosition(0, look.totalY);
    lbOwn_ =
        Widgets::add(*face_, Widgets::label(kItemLabelSize, kItemOwnColour, eng::Align::Center, WIDTH, kItemLabelH));
    lbOwn_->setPosition(0, look.ownY);
    setAllMoney(0);
    setPlayerMoney(0);
}

ZurAvoItem::~ZurAvoItem() = default;

void ZurAvoItem::setAllMoney(std::int64_t money) { lbTotal_->setText(PlayingLogic::format(money)); }
void ZurAvoItem::setPlayerMoney(std::int64_t money) { lbOwn_->setText(PlayingLogic::format(money)); }

// Ends a running blink and restores full alpha first, so that a repeated call starts afresh
// instead of leaving two tweens on one alpha.
void ZurAvoItem::showWin() {
    eng::Node::killTweensOf(*win_);
    win_->setAlpha(1);
    win_->setVisible(true);
    tween(*win_, kBlinkSeconds).alpha(0).reverse().repeat(0).ease("linear");
}

void ZurAvoItem::hideWin() {
    eng::Node::killTweensOf(*win_);
    win_->setAlpha(1);
    win_->setVisible(false);
}

// A call during a burst keeps the same effect and restarts its time, so quick rises of the total
// give one longer burst rather than a pile of them.
void ZurAvoItem::showXoay() {
    cancelTimer(burstTimer_);
    if (!burst_) burst_ = burstLayer_->addChild<EffectXoay>();
    burstTimer_ = after(eng::Millis(kBurstSeconds * 1000), [this] {
        burstTimer_ = 0;
        if (burst_) burst_->removeFromParent();
        burst_ = {};
    });
}

// The win frame keeps the visibility and alpha it had. The burst is removed at once, because its
// timer, which would have removed it, is cancelled.
void ZurAvoItem::stop() {
    eng::Node::killTweensOf(*win_);
    cancelTimer(burstTimer_);
    burstTimer_ = 0;
    if (burst_) burst_->removeFromParent();
    burst_ = {};
}

const std::string& ZurAvoItem::totalText() const { return lbTotal_->text(); }
const std::string& ZurAvoItem::ownText() const { return lbOwn_->text(); }
bool ZurAvoItem::winShown() const { return win_->visible(); }
bool ZurAvoItem::bursting() const { return burst_ != nullptr; }

} // namespace game
