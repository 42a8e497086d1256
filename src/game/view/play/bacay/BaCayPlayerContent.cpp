/*
 * Stacks the avatar, its marks, two side-bet buttons and the money label of one seat, and switches
 * them on and off as the seat asks. The marks and buttons start hidden. A button press goes
 * through sendPair to the server with the id given to setId, and changes nothing here by itself.
 * setMoneyWin and hideAll share the label's tween, so each stops a running one.
 */
#include "game/view/play/bacay/BaCayPlayerContent.h"

#include "engine/display/Mask.h"
#include "engine/text/Markup.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/BankerTableRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"

namespace game {

namespace {
constexpr float kContentAvatarAt = 2, kContentAvatarSize = 82, kContentAvatarRadius = 41;
constexpr eng::Point kContentBienX1At{-18, 62}, kContentBienX2At{58, 62};
constexpr float kContentMoneyWinW = 200, kContentMoneyWinH = 30;
// The bank and pot marks at the picture's top corners start where the risen change ends, so that the
// change, as wide as any amount, stands clear above them.
constexpr float kContentCornerMarkTop = kContentMoneyWinH - BaCayPlayerContent::kRiseBy;
// The marks' top is 30 - 25 = 5, just where the label's lower edge comes to rest: a height of 30
// at y = -25.
constexpr eng::Point kContentChuongAt{58, kContentCornerMarkTop}, kContentGaAt{-10, kContentCornerMarkTop},
    kContentGetBienAt{60, 30}, kContentWinAt{6, 50};
// The change rises past the marks at the picture's top corners and rests over the red room: a dark
// halo keeps its letters apart from both.
constexpr std::uint32_t kContentMoneyHalo = 0x1E0306;
constexpr float kContentMoneyHaloBlur = 3, kContentMoneyHaloStrength = 6;

// Makes a hidden side-bet button whose disabled state has a picture of its own, so disabling it
// also shows the bet as pending.
eng::Ref<eng::Button> bienButton(std::string_view up, std::string_view pending) {
    auto button = eng::make<eng::Button>(eng::make<eng::Image>(BaseScreen::getTexture(up)));
    button->setSkin(eng::ButtonState::Disabled, eng::make<eng::Image>(BaseScreen::getTexture(pending)));
    button->setPressedScale(0.95f);
    button->setVisible(false);
    return button;
}
} // namespace

BaCayPlayerContent::BaCayPlayerContent() {
    auto frame = addChild<eng::Image>(getTexture("PlayingAvatar"));
    frame->resize(kFrame, kFrame);
    avatar_ = addChild<Avatar>();
    avatar_->setPosition(kContentAvatarAt, kContentAvatarAt);
    avatar_->setScale(kContentAvatarSize / Avatar::kSize);
    // The mask is given in the avatar's unscaled units: 41 * kSize / 82 is half of kSize, which
    // the scale above brings back to a radius of 41 in the frame.
    avatar_->setMask(eng::Mask::circle({Avatar::kSize / 2, Avatar::kSize / 2},
                                       kContentAvatarRadius * Avatar::kSize / kContentAvatarSize));
    auto mark = [this](std::string_view texture, eng::Point at) {
        auto image = addChild<eng::Image>(getTexture(texture));
        image->setPosition(at);
        image->setVisible(false);
        // Marks overlap the picture and the buttons, so they must not catch touches.
        image->setTouchable(false);
        return image;
    };
    chuong_ = mark("PlayingPlayerChuong", kContentChuongAt);
    ga_ = mark("PlayingPlayerGopGa", kContentGaAt);
    getBien_ = mark("PlayingPlayerGetBienX1", kContentGetBienAt);
    win_ = mark("PlayingPlayerWin", kContentWinAt);
    leave_ = mark("PlayingPlayerLeave", {});
    // Half of the mark hangs out over the frame's left edge, centred in height.
    leave_->setPosition(-leave_->width() / 2, (kFrame - leave_->height()) / 2);
    bienX1_ = bienButton("PlayingBetPlayerX1", "PlayingBetPlayerX1XacNhan");
    bienX2_ = bienButton("PlayingBetPlayerX2", "PlayingBetPlayerX2XacNhan");
    bienX1_->setPosition(kContentBienX1At);
    bienX2_->setPosition(kContentBienX2At);
    bienX1_->setName("btnBienX1");
    bienX2_->setName("btnBienX2");
    addChild(eng::Ref<eng::Node>(bienX1_));
    addChild(eng::Ref<eng::Node>(bienX2_));
    bienX1_->onTriggered([this] { sendPair(1); });
    bienX2_->onTriggered([this] { sendPair(2); });
    moneyWin_ = ThemeGame::promptFactoryLoginCenterBold(kContentMoneyWinW, kContentMoneyWinH);
    moneyWin_->field().setGlow({eng::Color::rgb(kContentMoneyHalo), kContentMoneyHaloBlur, kContentMoneyHaloStrength});
    // The label is wider than the frame: (86 - 200) / 2 puts it at -57, so it sticks out equally
    // on both sides.
    moneyWin_->setPosition((kFrame - kContentMoneyWinW) / 2, 0);
    moneyWin_->setVisible(false);
    moneyWin_->setTouchable(false);
    addChild(eng::Ref<eng::Node>(moneyWin_));
}

void BaCayPlayerContent::setAvata(std::string_view url) { avatar_->setAvatar(url); }

// Turns the button's factor into an amount: with a stake of 500, X2 sends 1000. Without room data
// the stake counts as 0.
void BaCayPlayerContent::sendPair(std::int64_t multiple) const {
    const auto& room = mainData.currentRoomData;
    const std::int64_t stake = room ? room->requirement : 0;
    ClientToServer::getInstall().senData(SendBacay2JoinPairBet::begin(id_, multiple * stake));
}

void BaCayPlayerContent::setMoneyWin(std::int64_t money) {
    moneyWin_->setVisible(true);
    // Back to the start, so that a second change rises the full way again.
    moneyWin_->setY(0);
    const std::string amount = PlayingLogic::format(money);
    // Zero counts with the losses: red and without a plus sign.
    moneyWin_->setMarkup(money > 0 ? eng::Markup("<font color='#D37419'>+{0}</font>")(amount)
                                   : eng::Markup("<font color='#ff0000'>{0}</font>")(amount));
    // An earlier rise still under way would compete with the new one for the same y.
    killTweensOf(*moneyWin_);
    tween(*moneyWin_, kRise).y(-kRiseBy);
}

// The bank mark is left out on purpose of the list: the bank outlasts a hand, and the table shows
// or hides that mark separately.
void BaCayPlayerContent::hideAll() {
    for (auto* node : {static_cast<eng::Node*>(bienX1_.get()), static_cast<eng::Node*>(bienX2_.get()),
                       static_cast<eng::Node*>(ga_.get()), static_cast<eng::Node*>(getBien_.get()),
                       static_cast<eng::Node*>(leave_.get()), static_cast<eng::Node*>(win_.get()),
                       static_cast<eng::Node*>(moneyWin_.get())})
        node->setVisible(false);
    killTweensOf(*moneyWin_);
}

} // namespace game
