/*
 * Lets the player guess big or small on a hidden card, or take the win, and shows the card that
 * was drawn. A guess locks both guess buttons and goes out on the event bus; the owner answers
 * with setCard, which turns the card up and starts a timer. That timer ends in reset, which
 * unlocks the buttons and turns the card down again. The owner can also call reset directly, for
 * instance when a guess was not accepted.
 */
#include "game/view/slotgame/slotx2tamba/SlotX2BigAndSmallGame.h"

#include "engine/display/Quad.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/view/slotgame/bacaytamba/CardReelsView.h"
#include "game/view/slotgame/bacaytamba/CardSlotLooks.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kBsMaskAt = 3, kBsCardY = 14, kBsSideY = 48, kBsSideInset = 18, kBsButtonsY = 200;

} // namespace

SlotX2BigAndSmallGame::SlotX2BigAndSmallGame() {
    // Takes every touch over the reels while it shows.
    auto cover = Widgets::add(*this, eng::make<eng::Button>(eng::make<eng::Quad>(WIDTH, HEIGHT, eng::Color::rgb(0))));
    cover->skin(eng::ButtonState::Up)->setAlpha(0);
    auto felt = addChild<eng::Image>(getTexture("SlotX2Mask1"));
    felt->setPosition(kBsMaskAt, kBsMaskAt);
    felt->setColor(eng::Color::rgb(0x737373));
    card_ = addChild<eng::Image>(getTexture("CardDown"));
    card_->setScale(CardReelsView::CARD_SCALE);
    auto be = addChild<eng::Image>(getTexture("SlotX2Be"));
    be->setPosition(kBsSideInset, kBsSideY);
    auto lon = addChild<eng::Image>(getTexture("SlotX2Lon"));
    lon->setPosition(WIDTH - kBsSideInset - lon->width(), kBsSideY);

    btnBe = Widgets::add(*this, cardslot::pressLook("SlotX2BtnBe"));
    btnNhanNgay = Widgets::add(*this, cardslot::pressLook("SlotX2BtnNhanNgay"));
    btnLon = Widgets::add(*this, cardslot::pressLook("SlotX2BtnLon"));
    const float step = WIDTH / 3;
    int slot = 0;
    for (eng::Button* b : {btnBe.get(), btnNhanNgay.get(), btnLon.get()}) {
        // Centres each button in its third of the width: with WIDTH 320 the centres lie near 53,
        // 160 and 267.
        b->setPosition(step * (float(slot) + 0.5f) - b->width() / 2, kBsButtonsY - b->height() / 2);
        ++slot;
    }
    btnBe->onTriggered([this] { choose(EventGame::SlotX2SelectSmall); });
    btnLon->onTriggered([this] { choose(EventGame::SlotX2SelectBig); });
    btnNhanNgay->onTriggered([] { EventGame::getInstall().PushEvent(EventGame::SlotX2StopPlaying); });
    showCard("CardDown");
}

void SlotX2BigAndSmallGame::choose(std::string_view event) {
    mainData.playSound("button_click");
    // Both are locked before the event goes out, so a second tap cannot send another guess for the
    // same card.
    btnLon->setEnabled(false);
    btnBe->setEnabled(false);
    EventGame::getInstall().PushEvent(event);
}

void SlotX2BigAndSmallGame::showCard(const std::string& name) {
    cardName_ = name;
    card_->setTexture(getTexture(name));
    // Placed anew after each change of texture, because the x position depends on the card's
    // current width.
    card_->setPosition((WIDTH - card_->width()) / 2, kBsCardY);
}

void SlotX2BigAndSmallGame::reset() {
    // Drops a pending timer, so that a card shown earlier cannot trigger a second reset in the
    // middle of the next guess.
    cancelTimer(resetTimer_);
    btnLon->setEnabled(true);
    btnBe->setEnabled(true);
    setHideCard();
}

void SlotX2BigAndSmallGame::setHideCard() { showCard("CardDown"); }

void SlotX2BigAndSmallGame::setCard(std::string_view code) {
    const std::string name = PlayingLogic::genLinkTexture(code);
    // A code of no card keeps the card face down.
    const auto deck = CardReelsView::deckOf(true);
    // Leaves before the timer is touched, so a reset that is already due still comes.
    if (std::find(deck.begin(), deck.end(), name) == deck.end()) return;
    showCard(name);
    // Restarts the wait, so the newest card gets its full CARD_SHOWN time.
    cancelTimer(resetTimer_);
    resetTimer_ = after(CARD_SHOWN, [this] { reset(); });
}

} // namespace game
