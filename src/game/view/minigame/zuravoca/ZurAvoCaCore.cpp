/*
 * Adapts the shared table to the full screen by handing its base a layout and two factories, one
 * for the faces and one for the bowl. On top of that it adds two labels, for the player count and
 * the session, which applyMore refreshes from a round.
 */
#include "game/view/minigame/zuravoca/ZurAvoCaCore.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/view/ControllScreen.h"
#include "game/view/minigame/zuravoca/ZurAvoCaBat.h"
#include "game/view/minigame/zuravoca/ZurAvoCaItem.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
// Ends at y = 624, which leaves 16 below it on the 640-high stage.
constexpr eng::Rect kCaPlayers{24, 584, 180, 40};
constexpr float kCaPlayersGap = 10, kCaTextSize = 24, kCaPhienW = 320;
// With a width of 320 the label ends at x = 1120, and its right-aligned text keeps 16 from the
// edge.
constexpr eng::Point kCaPhien{800, 14};
constexpr float kCaPhienH = 40;

// Starts from a default Layout, so a field that is not set here keeps the shared table's default.
ZurAvoCore::Layout fullScreenLayout() {
    ZurAvoCore::Layout l;
    l.size = {ZurAvoCaCore::WIDTH, ZurAvoCaCore::HEIGHT};
    l.grid = {160, 102, 815, 428};
    l.gridBackdrop = "ZurAvoCaBgChieu";
    l.chipRow = {0, 525, 1136, 115};
    l.chips = {"ZurAvoCaBieuDoIconTien1", "ZurAvoCaBieuDoIconTien2", "ZurAvoCaBieuDoIconTien3",
               "ZurAvoCaBieuDoIconTien4", "ZurAvoCaBieuDoIconTien5"};
    l.chipChosen = "ZurAvoCaChonTien";
    l.balance = {196, 10, 250, 50};
    l.balanceBackdrop = "ZurAvoCaBgViz";
    l.balanceIndent = 30;
    l.countdown = {700, 8, 110, 56};
    l.countdownBackdrop = "ZurAvoCaBgDemSo";
    l.statsButton = "ZurAvoCaIconChart";
    l.stats = {1036, 548, 80, 80};
    l.statsPressed = 0.95f;
    l.closeButton = "ZurAvoCaBtnBack";
    l.closeHover = "ZurAvoCaBtnBackHover";
    l.close = {16, 10, 70, 60};
    l.bowlHomeTop = -95;
    l.winY = 450;
    return l;
}
} // namespace

ZurAvoCaCore::ZurAvoCaCore()
    : ZurAvoCore(
          fullScreenLayout(), [](int face) { return eng::Ref<ZurAvoItem>(eng::make<ZurAvoCaItem>(face)); },
          [] { return eng::Ref<ZurAvoBowl>(eng::make<ZurAvoCaBat>()); }) {
    lbCountPlayer_ = Widgets::add(
        *this, Widgets::label(kCaTextSize, 0xFFFFFF, eng::Align::Left, kCaPlayers.width, kCaPlayers.height, true));
    lbCountPlayer_->setIcon(eng::make<eng::Image>(getTexture("ZurAvoCaIconUser")), kCaPlayersGap);
    lbCountPlayer_->setPosition(kCaPlayers.x, kCaPlayers.y);
    lbCountPlayer_->setText("0");
    lbPhien_ =
        Widgets::add(*this, Widgets::label(kCaTextSize, 0xFFFFFF, eng::Align::Right, kCaPhienW, kCaPhienH, true));
    lbPhien_->setPosition(kCaPhien);
}

ZurAvoCaCore::~ZurAvoCaCore() = default;

void ZurAvoCaCore::applyMore(const ZurAvoRound& round) {
    lbCountPlayer_->setText(PlayingLogic::format(round.players));
    // The session is optional: a round without one leaves the last number in place. Session 1234
    // shows as "#1234".
    if (round.session) lbPhien_->setText("#" + std::to_string(*round.session));
}

// Leaves by changing the screen, since this table fills the whole screen.
void ZurAvoCaCore::close() { ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME); }

const std::string& ZurAvoCaCore::playersText() const { return lbCountPlayer_->text(); }
const std::string& ZurAvoCaCore::phienText() const { return lbPhien_->text(); }

} // namespace game
