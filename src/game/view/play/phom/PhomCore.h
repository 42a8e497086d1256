#pragma once

#include "engine/core/Millis.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "game/controller/playgame/PhomSession.h"
#include "game/view/play/CardPhom.h"
#include "game/view/play/CountDownPlayer.h"
#include "game/view/play/PhomPlayerView.h"
#include "game/view/play/TableCore.h"
#include "game/view/play/phom/PhomDeckCard.h"
#include "game/view/play/phom/PhomTitle.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game {

/// The buttons of the Phỏm table, in the order of its button list.
enum class PhomButton { XepBai, BocBai, AnBai, DanhBai, HaPhom, GuiBai };

/// The Phỏm table, for four ("phom") and two ("phomSolo"), on the room skeleton. It follows a match
/// from the server's session objects alone: it plays what changed as card flights (the deal, draws,
/// eats, discards, melds laid down and cards hung), shows the own player the buttons of the phase on
/// the own turn, sends the player's choices and shows the settlement; six seconds after it, it
/// clears itself. The meld rules only offer buttons, raise melds, order the hand and find where a
/// card can be hung: the server decides every move.
class PhomCore : public TableCore {
public:
    PhomCore();

    // What tests and the tour look at.
    [[nodiscard]] const std::vector<eng::Ref<CardPhom>>& hand() const { return arrCardGame; }
    /// The buttons in the action bar, left to right.
    [[nodiscard]] std::vector<PhomButton> bar() const;
    [[nodiscard]] eng::Button& button(PhomButton b) const { return *arrButtonPlay[std::size_t(b)]; }
    [[nodiscard]] bool multiSelect() const { return ktHaPhom; }
    [[nodiscard]] int sortType() const { return type; }
    [[nodiscard]] bool dealing() const { return ktChiaBai; }
    [[nodiscard]] bool ended() const { return ktEndGame; }
    [[nodiscard]] int pileCount() const { return deckLen; }
    [[nodiscard]] std::int64_t turnHolder() const { return playerTurn; }
    [[nodiscard]] const PhomHangMap& hangMap() const { return objGuiBai; }
    [[nodiscard]] PhomDeckCard& pile() const { return *cardDeck; }
    [[nodiscard]] eng::Node& titleU() const { return *titleU_; }
    [[nodiscard]] CountDownPlayer& tableCountDown() const { return *countDown_; }
    /// The areas of a screen position, 0 to 3.
    [[nodiscard]] eng::Node& discards(int position) const { return *arrLayoutCardDanh[std::size_t(position)]; }
    [[nodiscard]] eng::Node& eaten(int position) const { return *arrLayoutCardAn[std::size_t(position)]; }
    [[nodiscard]] eng::Node& melds(int position) const { return *arrLayoutHaPhom[std::size_t(position)]; }
    [[nodiscard]] eng::Node& handRow(int position) const { return *arrLayoutCardHand[std::size_t(position)]; }
    [[nodiscard]] const std::string& score(int position) const { return arrLabelScore[std::size_t(position)]->text(); }
    [[nodiscard]] bool scoreWellShown(int position) const { return scoreWell_[std::size_t(position)]->visible(); }
    [[nodiscard]] PhomTitle& banner(int position) const { return *arrTitle[std::size_t(position)]; }
    [[nodiscard]] PhomPlayerView* seatView(std::int64_t id) const;
    /// The hang-target buttons now on the table.
    [[nodiscard]] std::vector<eng::Button*> hangButtons() const;

    static constexpr int kSeats = 4;
    static constexpr double kTurnSeconds = 15;
    static constexpr eng::Millis kFlight = 200, kDealStep = 100, kDrawStart = 100, kHandSettle = 300, kBarDelay = 700,
                                 kResetDelay = 6'000, kTitleUShown = 2'500, kSortLock = 1'000, kCloseLock = 2'000;
    static constexpr float kFanX = 290, kFanStep = 52, kFanY = 460, kRaise = 30;
    static constexpr float kFeltScale = .65f, kMeldScale = .75f;

protected:
    void resetTable() override;
    [[nodiscard]] std::string stakeName() const override;
    void onSession(SessionStep step, eng::JsonView data) override;
    void onJoinSession(eng::JsonView session) override;
    void onMessage(eng::JsonView message) override;
    void onReply(const ReplyStatus& status, eng::JsonView message) override;
    void onRoomIsPlaying() override;
    void onClosePressed() override;

private:
    // The session object, in the order of its steps.
    void updateScreen(const PhomSession& s, bool rebuild);
    void markInPlay(const std::vector<std::int64_t>& ids);
    void showTurn(const PhomSession& s);
    void showDeck(const PhomSession& s, bool rebuild);

    // Cards in motion.
    void layHandAtOnce(const CardIds& ids);
    void buildChiaBai(const std::vector<std::int64_t>& players, std::int64_t first, const CardIds& own);
    void landDealtOwnCard(CardPhom& card, std::size_t pass);
    void fillDiscards(const PhomSession& s);
    void playDiscard(const PhomSession& s);
    void buildDanhBaiPlayer(std::int64_t discarder, const std::string& id);
    void TweenCardDanhComplete(CardPhom& card, int position);
    void placeEaten(const PhomSession& s);
    void playEat(const PhomSession& s);
    void playDraw(const PhomSession& s);
    void TweenCardComplete(CardPhom& card, std::int64_t player, const std::string& id, bool eatenCard);

    // Melds, hangs and results.
    void showCombos(const PhomSession& s);
    void showClientCombos(const PhomSession& s);
    void showHungCards(const PhomSession& s);
    void buildGuiBai(std::int64_t hanger, const std::string& id, const PhomShownCombos& shown);
    void TweenCardGuiBaiComplete(CardPhom& card, eng::Node& group, int position);
    eng::Ref<eng::Node> buildMeldGroup(const PhomComboIds& ids, const PhomPlayerCards* hung);
    void layoutMelds(int position);
    void showResults(const PhomSession& s);
    void buildPlayerChangeMoney(const PhomEatPayment& pay);

    // The own hand and the action bar.
    void resetSortCard();
    void ReBuildCard();
    void setEventCard();
    void placeCard(CardPhom& card, std::size_t place) const;
    void takeOutOfHand(const std::string& id, bool relay);
    [[nodiscard]] PhomMelds::Hand handCards() const;
    void buildButtonPlayerTurn(const std::string& phase, const PhomShownCombos& shown,
                               const std::vector<PhomComboIds>& client);
    void showCardHaPhom();
    void addHangButtons(const std::vector<PhomHangTarget>& targets);
    void removeHangButtons(eng::Node& area);
    void enablePlayButtons();
    void _touchCardEvent(CardPhom& card, const eng::Touch& touch);
    void _clickXepBai();
    void _clickBocBai();
    void _clickAnBai();
    void _clickDanhBai();
    void _clickHaPhom();
    void _clickGuiBai();
    void _touchGuiBai(eng::Button& button);

    // Helpers.
    [[nodiscard]] int positionOf(std::int64_t id) const;
    [[nodiscard]] bool validPosition(int position) const { return position >= 0 && position < kSeats; }
    [[nodiscard]] eng::Ref<CardPhom> faceCard(const std::string& id, float scale) const;
    [[nodiscard]] eng::Point landingPoint(int position) const;
    eng::NodeTween& fly(eng::Node& node, eng::Millis ms);
    void layoutRow(int position, eng::Node& row, float step) const;
    void showBanner(int position, std::string_view name);
    void setScore(int position, const std::string& text);
    void emptyHand();

    // The state of the table (the reset clears what it says).
    std::int64_t playerTurn = 0;
    int deckLen = -1;
    int countPlayerPlay = 0;
    bool ktEndGame = false;
    bool ktDaChiaBai = false;
    bool ktAddCardIsPlay = false;
    bool ktChiaBai = false;
    eng::WeakRef<CardPhom> cardDanh;
    std::vector<eng::Ref<CardPhom>> arrCardGame;
    CardIds arrCardId;
    bool ktHaPhom = false;
    int type = 0;
    PhomHangMap objGuiBai;
    std::map<std::int64_t, CardIds> mapPlayerIdToHungCards;
    /// The current touch on the hand: moved too far to count as a tap.
    bool ktMove = true;
    /// The hand cards that have their touch handler.
    std::vector<eng::WeakRef<CardPhom>> withHandler_;
    eng::TimerId pendingReset_ = 0;
    eng::TimerId closeUnlock_ = 0;

    std::array<eng::Ref<eng::Node>, kSeats> arrLayoutCardDanh, arrLayoutCardAn, arrLayoutHaPhom, arrLayoutCardHand;
    std::array<eng::Ref<eng::Label>, kSeats> arrLabelScore;
    /// The recess under each score label, shown while the label has text.
    std::array<eng::Ref<eng::Image>, kSeats> scoreWell_;
    std::array<eng::Ref<PhomTitle>, kSeats> arrTitle;
    eng::Ref<eng::Node> layoutCardPlayer;
    eng::Ref<eng::LayoutGroup> layoutButtonPlay;
    std::array<eng::Ref<eng::Button>, 6> arrButtonPlay;
    eng::Ref<PhomDeckCard> cardDeck;
    eng::Ref<eng::Image> titleU_;
    eng::Ref<CountDownPlayer> countDown_;
    /// Cards in flight, above everything on the table.
    eng::Ref<eng::Node> flightLayer_;
};

} // namespace game
