#include "game/view/slotgame/zuzavezariv/ZuzaveZarivCore.h"

#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/slotgame/zuzavezariv/ZuzaveZarivMiniGameRight.h"
#include "game/view/slotgame/zuzavezariv/ZuzaveZarivSpin.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {
constexpr float kRemainingW = 168, kRemainingH = 50, kRemainingSize = 20;
constexpr eng::Point kRemainingAt{4, 504};
/// The flying piece starts from the middle of the design stage, twice its size.
constexpr float kFlightFromX = 568, kFlightFromY = 320, kFlightScale = 2;
} // namespace

// The reel window runs from (188, 124) to (963, 524); the frame and its cover lie 20 outside it.
const SlotPanelLayout ZuzaveZarivCore::LAYOUT{
    .reelFrame = {168, 104},
    .reels = {188, 124},
    .bar = {0, 556},
    .jackpot = {576, 66, 300, 40},
    .bet = {272, 604, 104, 34},
    .total = {486, 604, 150, 34},
    .win = {672, 604, 176, 34},
    .betDown = {198, 604},
    .betUp = {346, 604},
    .autoSpin = {850, 600},
    .spin = {1026, 596},
    .back = {10, 8},
    .column = {992, 150},
    .columnStep = 72,
    .floatingWin = {568, 300},
    .jackpotPlate = {576, 60},
    .betPlate = {486, 604},
    .winPlate = {672, 604},
    .pressedScale = 0.96f,
    .stakePressed = true,
};

ZuzaveZarivCore::ZuzaveZarivCore() : SlotMachinePanel(SlotFamily::zuzaveZariv(), LAYOUT, eng::make<ZuzaveZarivSpin>()) {
    minigameRight_ = addChild<ZuzaveZarivMiniGameRight>();
    minigameRight_->setPosition(PIECES_AT);
    lbRemaining_ = ThemeGame::promptFactoryLoginCenterMultiLine(kRemainingW, kRemainingH);
    lbRemaining_->field().setSize(kRemainingSize);
    lbRemaining_->setPosition(kRemainingAt);
    addChild(lbRemaining_);
    // Over everything, the piece panel included.
    itemTranhGet_ = addChild<eng::Image>();
    itemTranhGet_->setVisible(false);
    listen(*minigameRight_, ZuzaveZarivMiniGameRight::GET_TRANH_FROM_SERVER, &ZuzaveZarivCore::_showEffectGetTranh);
}

ZuzaveZarivCore::~ZuzaveZarivCore() = default;

void ZuzaveZarivCore::_addToStage() {
    stopFlight();
    SlotMachinePanel::_addToStage();
    ktChangePrice_ = false;
    listen(EventGame::getInstall(), EventGame::TIMER_REMAINING_ZUZAVEZARIV, &ZuzaveZarivCore::_showTimerRemaining);
    _showTimerRemaining();
}

void ZuzaveZarivCore::_removeFromStage() {
    SlotMachinePanel::_removeFromStage();
    stopFlight();
    // Still listening, so that the label is cleared too.
    mainData.setRemainingZuzaveZariv(0);
    unlisten(EventGame::getInstall(), EventGame::TIMER_REMAINING_ZUZAVEZARIV, &ZuzaveZarivCore::_showTimerRemaining);
}

void ZuzaveZarivCore::onStakeSelected() {
    minigameRight_->setCurrentBet(currentBet());
    stopFlight();
    ktChangePrice_ = true;
}

void ZuzaveZarivCore::stopFlight() {
    ++flight_;
    killTweensOf(*itemTranhGet_);
    itemTranhGet_->setVisible(false);
}

void ZuzaveZarivCore::_showEffectGetTranh(const eng::Event& event) {
    if (ktChangePrice_) return;
    const int piece = event.view()["id"].i32(-1);
    if (piece < 0 || piece >= SlotPieceBook::PIECES) return;
    stopFlight();
    const int flight = flight_;
    auto& sprite = *itemTranhGet_;
    sprite.setTexture(getTexture("ZuzaveZarivItemPie" + std::to_string(piece + 1) + "dark"));
    sprite.setScale(kFlightScale);
    sprite.setPosition(kFlightFromX - sprite.width() / 2, kFlightFromY - sprite.height() / 2);
    sprite.setVisible(true);
    const eng::Point to{minigameRight_->x() + float(ZuzaveZarivMiniGameRight::getXById(piece)),
                        minigameRight_->y() + float(ZuzaveZarivMiniGameRight::getYById(piece))};
    tween(sprite, FLIGHT_SECONDS).scale(1).moveTo(to.x, to.y).onComplete([this, flight, piece] {
        if (flight != flight_) return; // replaced by a newer flight, or cancelled
        itemTranhGet_->setVisible(false);
        minigameRight_->showTranh(piece);
    });
}

std::string ZuzaveZarivCore::remainingText(double seconds) {
    const auto s = static_cast<long long>(std::trunc(seconds));
    if (s <= 0) return {};
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld", s / 60, s % 60);
    return ControllLanguage::getInstall().getData("244") + ":\n" + clock;
}

void ZuzaveZarivCore::_showTimerRemaining() { lbRemaining_->setText(remainingText(mainData.remainingZuzaveZariv())); }

} // namespace game
