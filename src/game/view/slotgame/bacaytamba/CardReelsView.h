#pragma once

#include "engine/core/Clock.h"
#include "game/view/BaseScreen.h"
#include "game/view/slotgame/slotbase/SlotWheelMatrixBase.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What tells one card reel view from another.
struct CardReelsLayout {
    int reels = 3;
    /// The 52-card deck, or the 36 cards of Ba Cây (2 to 9 and the ace of each suit).
    bool fullDeck = false;
    /// How many deck positions each reel draws its fillers from, starting at window × reel.
    int fillerWindow = 10;
    /// From the result to the reels' stop targets.
    eng::Millis stopAfter = 2000;
    std::string_view miniGame = "slotbacay";
    /// The first reel's x; the reels stand so that their middle row is in the middle of the clip.
    float reelX = 8;
    /// The clip: a rectangle at the origin, or the alpha of a picture placed `maskX` to the right.
    float clipWidth = 300, clipHeight = 146;
    std::string_view maskPicture;
    float maskThreshold = 0.5f, maskX = 0;
    /// The type of the results on the bus. A phased view (X2) follows the state pushes of a
    /// double-up game; the others take one result {data: {cards, sumWonMoney}} per spin.
    std::string_view resultType = "SlotbacayResult";
    std::string_view cardsKey = "slotbacayResult";
    bool phased = false;
};

/// The card reels of the card mini slots: one reel of three cards per column over the game's deck,
/// each stopping with the server's card on its middle row between two fillers from the reel's own
/// window of the deck. A result that comes while the reels turn settles them first. At the end of a
/// spin it tells its panel the amount won (SHOW_MONEY_WIN) and, at once or a second later, that the
/// spin is over (RESET_GAME). A phased view turns on the first spin push of a game and relays the
/// double-up's state (SHOW_MONEY_WIN_PLAYER, SHOW_PHASE2) and the pay-out. Leaving the stage ends
/// the reels and every pending call.
class CardReelsView : public BaseScreen {
public:
    static constexpr int ROWS = 3;
    static constexpr float CARD_GAP = 10;
    /// The shared card pictures are drawn at this share of their size on the reels.
    static constexpr float CARD_SCALE = 0.74f;
    static constexpr std::string_view SHOW_MONEY_WIN = "show_money_win";
    static constexpr std::string_view SHOW_MONEY_WIN_PLAYER = "show_money_win_player";
    static constexpr std::string_view SHOW_PHASE2 = "show_phase2";
    static constexpr std::string_view RESET_GAME = "reset_game";
    static constexpr eng::Millis RESET_AFTER_WIN = 1000;
    static constexpr eng::Millis RESET_WHILE_AWAY = 4500;

    explicit CardReelsView(const CardReelsLayout& layout);

    /// The spaced names of the deck, suit-major (c, d, h, s).
    [[nodiscard]] static std::vector<std::string> deckOf(bool fullDeck);
    /// The deck index of a compact card code; a code of no card of this deck gives 0.
    [[nodiscard]] int indexOf(std::string_view code) const;
    /// The strip a, b, r, c, d of a reel whose card is `r`, from its window; the stop shows a, r, c.
    [[nodiscard]] static std::vector<int> stripOf(int r, int reel, int window, int deckSize);

    void buildDataQuay(eng::JsonView data);
    void checkAutoGame();

    [[nodiscard]] const std::vector<eng::Ref<SlotWheelBase>>& wheels() const { return wheels_; }
    [[nodiscard]] const std::vector<std::string>& deck() const { return deck_; }
    [[nodiscard]] bool turning() const { return turning_; }
    /// The phased view: the reels were started by a spin push and the game's display is not over.
    [[nodiscard]] bool ktSpin() const { return ktSpin_; }
    [[nodiscard]] const eng::Json& current() const { return current_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void onData(const eng::Event& event);
    void onPhase(eng::JsonView data);
    void beginSlot(eng::JsonView cards);
    void stopSlot();
    void onEndRotation();
    void resetLater(eng::Millis ms);
    void settle();

    CardReelsLayout layout_;
    std::vector<std::string> deck_;
    std::map<std::string, int, std::less<>> objIdxCard;
    std::vector<eng::Ref<SlotWheelBase>> wheels_;
    eng::Ref<SlotWheelMatrixBase> wheelmatrix;
    std::vector<std::vector<int>> targets_;
    eng::Json current_;
    eng::TimerId stopTimer_ = 0, resetTimer_ = 0;
    bool turning_ = false, settling_ = false, ktSpin_ = false;
};

} // namespace game
