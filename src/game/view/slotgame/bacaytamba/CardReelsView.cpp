/*
 * Plays a card slot from the results pushed to it: the cards become short strips, the reels turn,
 * a timer has them stop on the targets, and the end of the turn leads to a win or straight to the
 * reset. In the phased game the end of the turn decides nothing; the win and the reset come with
 * the last phase's push. Both kinds finish in `checkAutoGame`, at once without a win and after a
 * pause with one.
 */
#include "game/view/slotgame/bacaytamba/CardReelsView.h"

#include "engine/display/Mask.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/slotgame/slotbase/SlotReelSpin.h"
#include "game/view/slotgame/slotbase/SlotWheelRotationRealisticBase.h"

#include <array>
#include <cmath>

namespace game {

namespace {
constexpr std::array<const char*, 4> kCardSuits = {"c", "d", "h", "s"};
constexpr std::array<const char*, 9> kCardBaCayRanks = {"2", "3", "4", "5", "6", "7", "8", "9", "a"};
constexpr std::array<const char*, 13> kCardRanks = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
constexpr double kCardReelStep = 0.2;
} // namespace

// Lists the cards suit by suit, 36 or 52 of them. A card's place is its index everywhere else, so
// "d 2" is 9 in the short deck and 13 in the full one.
std::vector<std::string> CardReelsView::deckOf(bool fullDeck) {
    std::vector<std::string> deck;
    for (const char* suit : kCardSuits) {
        if (fullDeck)
            for (const char* rank : kCardRanks) deck.push_back(std::string(suit) + " " + rank);
        else
            for (const char* rank : kCardBaCayRanks) deck.push_back(std::string(suit) + " " + rank);
    }
    return deck;
}

CardReelsView::CardReelsView(const CardReelsLayout& layout) : layout_(layout), deck_(deckOf(layout.fullDeck)) {
    // The reel cells read the mini game's name when they are built.
    mainData.nameMiniGame = std::string(layout_.miniGame);
    std::vector<eng::Ref<eng::Texture>> icons;
    for (std::size_t i = 0; i < deck_.size(); ++i) {
        // Index and picture are stored in the same pass, so the numbers in a strip pick the right
        // icon.
        objIdxCard[deck_[i]] = int(i);
        icons.push_back(getTexure(deck_[i]));
    }
    auto holder = addChild<eng::Node>();
    // The middle row stands in the middle of the clip, whatever the height of the card pictures: a
    // fixed place that suits one height shows a strip of the next row under cards of another. The
    // reels turn by whole units of their own, so the gap is rounded up to one, never down into the
    // next card.
    const auto mask = layout_.maskPicture.empty() ? nullptr : getTexture(layout_.maskPicture);
    const float clipHeight = mask ? mask->height() : layout_.clipHeight;
    for (int i = 0; i < layout_.reels; ++i) {
        auto wheel = eng::make<SlotWheelBase>(ROWS, icons, std::ceil(CARD_GAP / CARD_SCALE), 0, true);
        wheel->setRotationHandler(eng::make<SlotWheelRotationRealisticBase>(*wheel));
        wheel->setScale(CARD_SCALE);
        // The middle row lies one pitch below the wheel's top, hence the subtraction. With a clip
        // of 300, a scaled card of 120 and a scaled pitch of 130, the wheel stands at 90 - 130 =
        // -40 and the middle card at 90, with 90 free below it.
        const float reelY =
            (clipHeight - float(wheel->icon_height()) * CARD_SCALE) / 2 - float(wheel->pitch()) * CARD_SCALE;
        // With a mask picture the holder is itself moved by `maskX`; taking it off here keeps the
        // reels at `reelX` + 100 * i in the view.
        wheel->setPosition(layout_.reelX + 100 * float(i) - layout_.maskX, reelY);
        wheels_.push_back(wheel);
    }
    wheelmatrix = eng::make<SlotWheelMatrixBase>(wheels_);
    holder->addChild(eng::Ref<eng::Node>(wheelmatrix));
    listen(*wheelmatrix, SlotWheelMatrixBase::EVENT_END_ROTATION, &CardReelsView::onEndRotation);
    if (layout_.maskPicture.empty()) {
        holder->setMask(eng::Mask::rectangle({0, 0, layout_.clipWidth, layout_.clipHeight}));
    } else {
        holder->setPosition(layout_.maskX, 0);
        holder->setMask(eng::Mask::picture(getTexture(layout_.maskPicture), layout_.maskThreshold));
    }
}

int CardReelsView::indexOf(std::string_view code) const {
    auto it = objIdxCard.find(PlayingLogic::genLinkTexture(code));
    // An unknown code falls back to index 0, the deck's first card, so the spin still runs.
    return it == objIdxCard.end() ? 0 : it->second;
}

// With a window of 3, reel 0 and card 5 the strip is {0, 1, 5, 2, 3}; with card 1 it is {0, 2, 1,
// 3, 4}. The scan covers two windows, so a window of 3 or more fills all five places even when the
// card itself is skipped.
std::vector<int> CardReelsView::stripOf(int r, int reel, int window, int deckSize) {
    std::vector<int> strip;
    // Two fillers below the card's place and two after it, none of them the card itself.
    for (int k = window * reel; int(strip.size()) < 5 && k < window * reel + 2 * window; ++k) {
        const int index = k % deckSize;
        if (index == r) continue;
        strip.push_back(index);
        if (strip.size() == 2) strip.push_back(r);
    }
    return strip;
}

void CardReelsView::_addToStage() {
    listen(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &CardReelsView::onData);
}

void CardReelsView::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &CardReelsView::onData);
    cancelTimer(stopTimer_);
    cancelTimer(resetTimer_);
    // The reels are brought to rest before the flags are cleared, so no half-done spin is left for
    // the next time on the stage.
    settle();
    turning_ = ktSpin_ = false;
}

void CardReelsView::settle() {
    // Stopping the reels may raise the end-of-rotation event; the flag makes `onEndRotation`
    // ignore it, so a forced stop announces no win and resets nothing.
    settling_ = true;
    SlotReelSpin::settle(wheels_);
    settling_ = false;
}

void CardReelsView::onData(const eng::Event& event) {
    const eng::JsonView e = event.view();
    if (e["type"].str() != layout_.resultType) return;
    if (layout_.phased) return onPhase(e["data"]);
    // The unphased result lies one `data` deeper than the phased one.
    buildDataQuay(e["data"]["data"]);
}

void CardReelsView::buildDataQuay(eng::JsonView data) {
    current_ = data.raw();
    // While the game is not active the spin is skipped, but the reset still comes, after its own
    // delay.
    if (!mainData.ktActive) return resetLater(RESET_WHILE_AWAY);
    beginSlot(data[layout_.cardsKey]);
}

void CardReelsView::onPhase(eng::JsonView data) {
    const std::string phase = data["phase"].str();
    if (phase == "PHASE_1_SPIN") {
        current_ = data.raw();
        // `ktSpin_` stays set until `checkAutoGame`, so a second first-phase push within the same
        // round starts no new spin.
        if (!mainData.ktActive || ktSpin_) return;
        ktSpin_ = true;
        return beginSlot(data[layout_.cardsKey]);
    }
    // The round is still open here, so nothing is reset and `ktSpin_` stays set.
    if (phase == "PHASE_2_CHOOSE_GO_ON") {
        current_ = data.raw();
        dispatch(SHOW_MONEY_WIN_PLAYER, {{"money", data["currentXxxMoney"].i64()}});
        dispatch(SHOW_PHASE2, {{"data", data.raw()}});
        return;
    }
    if (phase != "PHASE_4_RESULT") return;
    current_ = data.raw();
    const std::int64_t won = data["sumWonMoney"].i64();
    if (won <= 0) return checkAutoGame();
    dispatch(SHOW_MONEY_WIN, {{"money", won}});
    resetLater(RESET_AFTER_WIN);
}

void CardReelsView::beginSlot(eng::JsonView cards) {
    // A stop left over from the previous spin would otherwise end the new one early.
    cancelTimer(stopTimer_);
    const int deckSize = int(deck_.size());
    std::vector<std::vector<int>> strips;
    targets_.clear();
    for (int i = 0; i < layout_.reels; ++i) {
        const int r = indexOf(cards[i][0].str());
        const auto strip = stripOf(r, i, layout_.fillerWindow, deckSize);
        strips.push_back(strip);
        // The result goes in the middle, between a filler from before it and the one right after
        // it: the strip {0, 1, 5, 2, 3} stops on {0, 5, 2}.
        targets_.push_back({strip[0], r, strip[3]});
    }
    // A result that overtakes a turning spin stops it first.
    settle();
    SlotReelSpin::begin(wheels_, strips, kCardReelStep);
    turning_ = true;
    stopTimer_ = after(layout_.stopAfter, [this] { stopSlot(); });
}

void CardReelsView::stopSlot() { SlotReelSpin::answer(wheels_, targets_); }

void CardReelsView::onEndRotation() {
    // Clearing `turning_` at the first event lets a repeated one pass without paying out twice.
    if (settling_ || !turning_) return;
    turning_ = false;
    // The phased game's pay-out comes in its own push.
    if (layout_.phased) return;
    const std::int64_t won = eng::JsonView(current_)["sumWonMoney"].i64();
    if (won <= 0) return checkAutoGame();
    dispatch(SHOW_MONEY_WIN, {{"money", won}});
    resetLater(RESET_AFTER_WIN);
}

void CardReelsView::resetLater(eng::Millis ms) {
    // At most one reset is pending; a newer one replaces it and starts its delay afresh.
    cancelTimer(resetTimer_);
    resetTimer_ = after(ms, [this] { checkAutoGame(); });
}

void CardReelsView::checkAutoGame() {
    // An immediate reset also drops a pending one, so the round is not reset a second time later.
    cancelTimer(resetTimer_);
    resetTimer_ = 0;
    ktSpin_ = false;
    Console::debug("card slot : reset_game");
    dispatch(RESET_GAME);
}

} // namespace game
