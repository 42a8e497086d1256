#pragma once

#include "engine/core/Millis.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/controller/playgame/TLMNRules.h"
#include "game/controller/playgame/TLMNSession.h"
#include "game/view/play/CardTLMN.h"
#include "game/view/play/CountDownPlayer.h"
#include "game/view/play/TableCore.h"
#include "game/view/play/tlmn/TLMNLoseTitle.h"
#include "game/view/play/tlmn/TLMNPlayerView.h"
#include "game/view/play/tlmn/TLMNWinTitle.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace game {

/// The Tiến Lên table, for four ("tienlen") and two ("tienlenSolo"), on the room skeleton. It shows
/// the deal, holds the own hand (a tap raises or lowers a card), sends the raised cards as they are
/// or a pass, shows the last three plays of the trick, the cards left and the turn of each seat,
/// payments during play and, at the end, the others' hands, results, titles and banners; five
/// seconds later it clears itself for the next hand. It checks no play: the server does.
class TLMNCore : public TableCore {
public:
    TLMNCore();

    // What tests and the tour look at.
    [[nodiscard]] const std::vector<eng::Ref<CardTLMN>>& hand() const { return arrCardGame; }
    [[nodiscard]] std::vector<TLMNButton> buttons() const;
    [[nodiscard]] eng::Button& button(TLMNButton b) const { return *buttons_[std::size_t(b)]; }
    [[nodiscard]] bool playing() const { return ktPlayRoom; }
    [[nodiscard]] bool dealing() const { return ktChiaBai; }
    [[nodiscard]] std::int64_t turnHolder() const { return playerTurn; }
    [[nodiscard]] eng::Node& feltArea() const { return *layerTable_; }
    [[nodiscard]] eng::Node& handLayer() const { return *layerCard_; }
    [[nodiscard]] CountDownPlayer& tableCountDown() const { return *countDown_; }
    [[nodiscard]] TLMNWinTitle& winTitle() const { return *winTitle_; }
    [[nodiscard]] TLMNLoseTitle& loseTitle(int position) const { return *loseTitles_[std::size_t(position)]; }
    [[nodiscard]] TLMNPlayerView* seatView(std::int64_t id) const;
    [[nodiscard]] int sortType() const { return typeSort; }

    static constexpr eng::Point kHandAt{210, 420};
    static constexpr float kHandStep = 50, kRaise = 30;
    static constexpr eng::Millis kEndPause = 5'000, kDealStep = 100, kFlight = 200, kFeltDelay = 200;

protected:
    void resetTable() override;
    [[nodiscard]] std::string stakeName() const override;
    void onSession(SessionStep step, eng::JsonView data) override;
    void onJoinSession(eng::JsonView session) override;

private:
    void deal(const TLMNStart& start);
    void landOwnCard(CardTLMN& card, int cycle);
    void landOtherCard(CardTLMN& card, std::int64_t player, int cycle);
    void finishHand(const eng::Json& data);
    void updateScreen(const TLMNSession& s);
    void showPlay(const TLMNSession& s);
    void showTurn(const TLMNSession& s, bool inHand);
    void showHands(const TLMNSession& s);
    void showPayment(const TLMNPayment& pay);
    void showResults(const TLMNSession& s);
    void buildCardInTable(const std::vector<CardIds>& moves);
    [[nodiscard]] eng::Ref<eng::Node> cardRow(const CardIds& ids) const;
    eng::NodeTween& fly(eng::Node& node, double seconds);

    // The own hand and the action bar.
    void rebuildHand(const CardIds& ids);
    void setEventCard();
    void takeOut(const CardIds& ids);
    void ReBuildCard();
    void resetSortCard();
    void placeCard(CardGame& card, int index) const;
    void buildButtonPlayer(std::int64_t toMove, int turnCounter, bool inHand);
    void showButtons(const std::vector<TLMNButton>& bar);
    void _touchCardEvent(CardTLMN& card, const eng::Touch& touch);
    void _clickBoLuot();
    void _clickDanhBai();
    void _clickBoChon();
    void _clickXepBai();

    std::vector<eng::Ref<CardTLMN>> arrCardGame;
    CardIds arrCardId;
    bool ktPlayRoom = false;
    bool ktChiaBai = false;
    double timeChiaBai = 0;
    std::int64_t playerTurn = 0;
    std::int64_t owner_id_of_cards_on_table = 0;
    int typeSort = 0;

    eng::Ref<eng::Node> layerTable_;
    eng::Ref<eng::Node> layerCard_;
    eng::Ref<eng::LayoutGroup> layoutButtonPlay_;
    std::array<eng::Ref<eng::Button>, 4> buttons_;
    eng::Ref<CountDownPlayer> countDown_;
    eng::Ref<TLMNWinTitle> winTitle_;
    std::array<eng::Ref<TLMNLoseTitle>, 4> loseTitles_;
    /// Touches of the hand that have moved too far to count as taps.
    std::map<const CardGame*, bool> touchMoved_;
};

} // namespace game
