/*
 * Plays a Tiến Lên hand from the server's session steps. A start deals face-down cards by timed
 * flights, and later session objects go through updateScreen, which refreshes counts, the latest
 * play, the felt, the turn, shown hands and money in that order. The own hand lives in
 * arrCardGame, whose order gives each card its place, while layerCard_ draws it. Button clicks
 * send requests or rearrange the hand, and played cards leave it when a session object shows them.
 * Flights belong to handGroup, so resetTable can stop them before it empties the layers.
 */
#include "game/view/play/tlmn/TLMNCore.h"

#include "engine/core/Clock.h"
#include "engine/display/Touch.h"
#include "game/Config/ConfigSoundName.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/ControlCard.h"
#include "game/controller/playgame/SeatMapping.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CardTableRequests.h"
#include "game/model/MainData.h"
#include "game/model/RoomCurrency.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

constexpr int kSeatSlots = TLMNPlayerView::kSlots;
constexpr float kPlayScale = .75f, kPlayStep = 30, kFeltOverlap = 50;
constexpr float kPlayCardW = 87, kPlayCardH = 129;
constexpr eng::Point kDeckCentre{568, 320};
constexpr float kDeckScale = .5f, kOtherScale = .75f;
constexpr float kToRightOfSeat = 90, kToLeftOfSeat = 75;
constexpr float kOwnPlayY = 365, kFeltCentreY = 225, kRightRowEnd = 86;
constexpr eng::Rect kFeltArea{137, 74, 855, 412};
constexpr eng::Rect kBar{3, 575, 1130, 60};
constexpr float kBarGap = 8;
constexpr float kTouchSlop = 5;
constexpr eng::Point kWinTitleAt{568, 270};
constexpr float kWinTitleFrom = .3f;
constexpr double kWinTitleGrow = .5;
constexpr eng::Millis kWinTitleShown = 2'000;
constexpr eng::Point kCountDownCentre{568, 280};
constexpr float kLoseUp = 10, kLoseLeftOwn = 55, kLoseLeftOther = 65;

// The skins, the names and the click handlers in the constructor share one order, which must also
// match the values of TLMNButton, because a button is found by using its enum value as an index.
constexpr std::array<std::pair<const char*, const char*>, 4> kButtonSkins = {{
    {"PlayingBtnBoLuot", "PlayingBtnBoLuotPress"},
    {"PlayingBtnDanhBai", "PlayingBtnDanhBaiPress"},
    {"PlayingBtnBoChon", "PlayingBtnBoChonPress"},
    {"PlayingBtnXepBai", "PlayingBtnXepBaiPress"},
}};
constexpr std::array<const char*, 4> kButtonNames = {"btnBoLuot", "btnDanhBai", "btnBoChon", "btnXepBai"};

} // namespace

// Children are added from back to front: the felt, the seats, the lose banners, the cards, the
// action bar, the countdown and the win title. Moving an addChild changes what covers what.
TLMNCore::TLMNCore() : TableCore(TableTraits{.codes = {"tienlen", "tienlenSolo"}, .feltMotif = "PlayingTLMNHoaVan"}) {
    layerTable_ = gameLayer().addChild<eng::Node>();
    layerTable_->setPosition(kFeltArea.x, kFeltArea.y);
    layerTable_->setTouchable(false);
    buildSeats([](int) -> eng::Ref<SeatView> { return eng::make<TLMNPlayerView>(); });
    for (int i = 0; i < int(loseTitles_.size()); ++i) {
        auto& banner = loseTitles_[std::size_t(i)];
        banner = gameLayer().addChild<TLMNLoseTitle>();
        // A banner without a seat point stays at its default position. Index 0 is the own seat and
        // has its own left offset.
        if (i < int(seatPoints.size())) {
            const eng::Point at = seatPoints[std::size_t(i)];
            banner->setPosition(at.x - (i == 0 ? kLoseLeftOwn : kLoseLeftOther), at.y - kLoseUp);
        }
        banner->setVisible(false);
    }
    layerCard_ = gameLayer().addChild<eng::Node>();
    layoutButtonPlay_ =
        gameLayer().addChild<eng::LayoutGroup>(eng::Layout::row(kBarGap).align(eng::Layout::End, eng::Layout::End));
    layoutButtonPlay_->resize(kBar.width, kBar.height);
    layoutButtonPlay_->setPosition(kBar.x, kBar.y);
    using Click = void (TLMNCore::*)();
    constexpr std::array<Click, 4> clicks = {&TLMNCore::_clickBoLuot, &TLMNCore::_clickDanhBai, &TLMNCore::_clickBoChon,
                                             &TLMNCore::_clickXepBai};
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto b = eng::make<eng::Button>(eng::make<eng::Image>(getTexture(kButtonSkins[i].first)));
        b->setSkin(eng::ButtonState::Down, eng::make<eng::Image>(getTexture(kButtonSkins[i].second)));
        b->setName(kButtonNames[i]);
        b->onTriggered([this, click = clicks[i]] {
            mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
            (this->*click)();
        });
        // The button is kept here but not put in the bar, which starts empty. This reference keeps
        // it alive whenever showButtons takes it out of the bar.
        buttons_[i] = b;
    }
    countDown_ = gameLayer().addChild<CountDownPlayer>();
    // Alone on the felt the ring has a track under it, which comes and goes with it.
    countDown_->addChildAt(eng::make<eng::Image>(getTexture("PlayingBgCountDownTrack")), 0);
    countDown_->setPosition(kCountDownCentre.x - countDown_->width() / 2,
                            kCountDownCentre.y - countDown_->height() / 2);
    countDown_->setVisible(false);
    winTitle_ = gameLayer().addChild<TLMNWinTitle>();
    // With the pivot in the middle, the position names the title's centre and showResults can grow
    // it from there instead of from a corner.
    winTitle_->setPivot(TLMNWinTitle::kWidth / 2, TLMNWinTitle::kHeight / 2);
    winTitle_->setPosition(kWinTitleAt);
    winTitle_->setVisible(false);
}

std::string TLMNCore::stakeName() const {
    const auto& room = mainData.currentRoomData;
    // A missing room gets the same text as a room with another game code, "221".
    return ControllLanguage::getInstall().getData(room && room->game_code == "tienlen" ? "220" : "221");
}

// Gives null for an id without a seat view of this type, so callers test the result before using
// it.
TLMNPlayerView* TLMNCore::seatView(std::int64_t id) const { return dynamic_cast<TLMNPlayerView*>(seatOf(id)); }

// Takes seconds, so callers divide their millisecond constants by 1000. The tween is handed to the
// clock before it is returned, and the caller then adds its targets to the running object through
// the reference.
eng::NodeTween& TLMNCore::fly(eng::Node& node, double seconds) {
    auto tween = eng::make<eng::NodeTween>(node, seconds);
    eng::NodeTween& ref = *tween;
    eng::Context::current().clock().add(handGroup, eng::Ref<eng::Tween>(tween));
    return ref;
}

// ----------------------------------------------------------------- the flow of a hand

void TLMNCore::resetTable() {
    // Whatever the last hand set going ends here, the delayed reset among it.
    handGroup.cancelOwned();
    winTitle_->setVisible(false);
    ktPlayRoom = false;
    ktChiaBai = false;
    arrCardGame.clear();
    // This map also tells setEventCard which cards have a handler. Its keys are plain pointers, so
    // a stale one could match a new card at the same address and leave it without touch.
    touchMoved_.clear();
    for (auto& banner : loseTitles_) banner->setVisible(false);
    for (auto& [id, r] : arrPlayer)
        if (TLMNPlayerView* view = seatView(id)) {
            view->hideAllCard();
            view->hideAll();
        }
    layoutButtonPlay_->removeChildren();
    layerCard_->removeChildren();
    layerTable_->removeChildren();
}

void TLMNCore::onSession(SessionStep step, eng::JsonView data) {
    switch (step) {
    case SessionStep::AboutToStart:
        resetTable();
        countDown_->setVisible(true);
        countDown_->starTime(TLMNAboutToStart::read(data).seconds);
        break;
    case SessionStep::Start:
        ktPlayRoom = true;
        countDown_->setVisible(false);
        deal(TLMNStart::read(data));
        break;
    case SessionStep::Change:
        // Changes are dropped until a start or a join has set ktPlayRoom, and again once the hand
        // has finished.
        if (ktPlayRoom) updateScreen(TLMNSession::read(data));
        break;
    case SessionStep::Finish:
        // A finish that arrives during the deal waits for one whole deal length, so the cards have
        // landed before the results appear. The lambda keeps the raw data for that later call.
        if (ktChiaBai)
            later(eng::seconds(timeChiaBai), [this, kept = data.raw()] { finishHand(kept); });
        else
            finishHand(data.raw());
        break;
    }
}

void TLMNCore::onJoinSession(eng::JsonView session) {
    // Lets the following changes through. As arrCardGame is empty on a fresh table, updateScreen
    // then builds the hand at once, without a deal.
    ktPlayRoom = true;
    updateScreen(TLMNSession::read(session));
}

void TLMNCore::finishHand(const eng::Json& data) {
    ktPlayRoom = false;
    layoutButtonPlay_->removeChildren();
    updateScreen(TLMNSession::read(data));
    later(kEndPause, [this] { resetTable(); });
}

// Sets up the whole deal in advance: one card per player per cycle, with each start time taken
// from the card's place in the deck. Players without a record and repeated ids are left out, and
// the rest are dealt in order of their local seat.
void TLMNCore::deal(const TLMNStart& start) {
    ktChiaBai = true;
    arrCardId = start.cards;
    arrCardGame.clear();
    std::vector<PlayerRoom*> order;
    for (std::int64_t id : start.players_id)
        if (PlayerRoom* r = record(id); r && std::find(order.begin(), order.end(), r) == order.end())
            order.push_back(r);
    std::stable_sort(order.begin(), order.end(),
                     [](const PlayerRoom* a, const PlayerRoom* b) { return a->local < b->local; });
    timeChiaBai = TLMNRules::dealSeconds(order.size());
    const bool dealtIn = !arrCardId.empty();
    // Own cards end the deal when the last of them lands. With no own cards to wait for, this
    // timer clears the flag after the deal's length.
    if (!dealtIn) later(eng::seconds(timeChiaBai), [this] { ktChiaBai = false; });

    // The deck lies face down in the middle, the first card to go on top.
    std::vector<eng::Ref<CardTLMN>> deck;
    for (int cycle = 0; cycle < TLMNRules::kHandSize; ++cycle)
        for (PlayerRoom* r : order) {
            auto card = eng::make<CardTLMN>(1);
            card->setScale(kDeckScale);
            card->setPosition(kDeckCentre.x - kPlayCardW * kDeckScale / 2, kDeckCentre.y - kPlayCardH * kDeckScale / 2);
            card->setTouchable(false);
            const bool own = r->id == ownId();
            // Own cards enter the hand before they fly, so a session object that comes during the
            // deal finds arrCardGame filled and does not build a second hand.
            if (own && dealtIn) arrCardGame.push_back(card);
            deck.push_back(card);
            // The id and the position are copied because the callbacks run after this loop has
            // ended.
            const std::int64_t player = r->id;
            const int position = r->local;
            // The card is already in the deck here, so the first starts after one step. With four
            // players, the first player's second card is the fifth and starts after five steps.
            const eng::Millis startAt = kDealStep * eng::Millis(deck.size());
            // The hand layer holds the card; the deal only points at it.
            later(startAt, [this, weak = eng::WeakRef<CardTLMN>(card), own, player, position, cycle] {
                CardTLMN* flying = weak.get();
                if (!flying) return;
                eng::Point to;
                float scale = kOtherScale;
                if (own) {
                    to = {kHandAt.x + kHandStep * float(cycle), kHandAt.y};
                    scale = 1;
                } else {
                    const eng::Point seat = seatPoint(position);
                    to = {SeatMapping::rightSide(position) ? seat.x - kToLeftOfSeat : seat.x + kToRightOfSeat, seat.y};
                }
                // Adding the card again brings it above those still waiting in the deck.
                layerCard_->addChild(eng::Ref<eng::Node>(flying));
                fly(*flying, double(kFlight) / 1000)
                    .moveTo(to.x, to.y)
                    .scale(scale)
                    .onComplete([this, weak, own, player, cycle] {
                        CardTLMN* landed = weak.get();
                        if (!landed) return;
                        if (own)
                            landOwnCard(*landed, cycle);
                        else
                            landOtherCard(*landed, player, cycle);
                    });
            });
        }
    // Adding in reverse leaves the first card to fly on top. From here the layer holds the other
    // players' cards, so clearing it also makes their weak references go null.
    for (auto it = deck.rbegin(); it != deck.rend(); ++it) layerCard_->addChild(eng::Ref<eng::Node>(*it));
}

// Turns a card into the id for its cycle once it has landed. If the smaller of the id count and
// kHandSize is 13, cycles 0 to 11 return early and cycle 12 ends the deal and turns on touch for
// the hand.
void TLMNCore::landOwnCard(CardTLMN& card, int cycle) {
    if (cycle < int(arrCardId.size())) card.setCard(arrCardId[std::size_t(cycle)]);
    // The card is already a child, so the last index it can take is one less than the number of
    // children.
    layerCard_->addChildAt(eng::Ref<eng::Node>(&card), std::min(cycle, layerCard_->numChildren() - 1));
    if (cycle + 1 < int(std::min<std::size_t>(arrCardId.size(), std::size_t(TLMNRules::kHandSize)))) return;
    ktChiaBai = false;
    setEventCard();
}

void TLMNCore::landOtherCard(CardTLMN& card, std::int64_t player, int cycle) {
    // The seat view stands for the hand from now on. The card is not used after this line, as the
    // layer may have held its last reference.
    card.removeFromParent();
    // The first card to land makes the seat show its hand, and the later ones just disappear into
    // it.
    if (cycle != 0) return;
    if (TLMNPlayerView* view = seatView(player)) {
        view->showAddCard();
        view->showCardByIndex(SeatMapping::rightSide(view->data.local) ? kSeatSlots - 1 : 0);
    }
}

// ----------------------------------------------------------------- a session object

void TLMNCore::updateScreen(const TLMNSession& s) {
    const bool inHand = s.inRound(ownId());
    // An empty hand together with a card list means there was no deal to watch, as after joining
    // in the middle of a hand.
    if (arrCardGame.empty() && s.cards) {
        if (inHand) rebuildHand(*s.cards);
        for (std::int64_t id : s.player_ids_in_round)
            if (TLMNPlayerView* view = id == ownId() ? nullptr : seatView(id)) {
                view->showAddCard();
                view->showCardByIndex(SeatMapping::rightSide(view->data.local) ? kSeatSlots - 1 : 0);
            }
    }
    for (const auto& [id, count] : s.total_card_left)
        if (TLMNPlayerView* view = id == ownId() ? nullptr : seatView(id)) view->setTotalCard(count);
    showPlay(s);
    if (s.all_moves_of_current_turn) {
        // The delay leaves time for the flight that showPlay has just started. The moves are
        // copied because the session object is gone by then.
        later(kFeltDelay, [this, moves = *s.all_moves_of_current_turn] { buildCardInTable(moves); });
    } else {
        // Without moves a new round is open. Forgetting the owner lets the same player's next play
        // fly, which showPlay would otherwise take for a repeat.
        owner_id_of_cards_on_table = 0;
        layerTable_->removeChildren();
    }
    showTurn(s, inHand);
    showHands(s);
    // Payments come before results: a payment shifts a balance by an amount, while a result
    // replaces it with the final figure.
    if (s.result_in_turn) showPayment(*s.result_in_turn);
    if (!s.results.empty()) showResults(s);
}

// Builds a fanned row with cards 30 apart, so three cards start at 0, 30 and 60. Callers measure
// its width to centre it or align it.
eng::Ref<eng::Node> TLMNCore::cardRow(const CardIds& ids) const {
    auto row = eng::make<eng::Node>();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto card = row->addChild<CardTLMN>(1);
        card->setCard(ids[i]);
        card->setScale(kPlayScale);
        card->setX(kPlayStep * float(i));
    }
    row->setTouchable(false);
    return row;
}

void TLMNCore::showPlay(const TLMNSession& s) {
    // The owner marks a play as already shown, so a repeated session object does not start the
    // flight again.
    if (s.cards_on_table.empty() || s.owner_id_of_cards_on_table == owner_id_of_cards_on_table) return;
    owner_id_of_cards_on_table = s.owner_id_of_cards_on_table;
    TLMNPlayerView* view = seatView(s.owner_id_of_cards_on_table);
    if (!view) return;
    auto row = cardRow(s.cards_on_table);
    const float width = row->width();
    if (s.owner_id_of_cards_on_table == ownId()) {
        // The hand gives up the cards as the row takes their place, so they are not seen twice.
        takeOut(s.cards_on_table);
        row->setPosition(kDesignWidth / 2 - width / 2, kOwnPlayY);
    } else {
        const eng::Point seat = view->position();
        // On the right side the row ends 86 past the seat's x and reaches inwards. A row 125 wide
        // therefore starts 39 to the left of that x.
        row->setPosition(SeatMapping::rightSide(view->data.local) ? seat.x + kRightRowEnd - width : seat.x, seat.y);
    }
    layerCard_->addChild(row);
    fly(*row, double(kFlight) / 1000)
        .moveTo(kDesignWidth / 2 - width / 2, kFeltCentreY)
        .ease("easeInBack")
        .onComplete([flying = eng::WeakRef<eng::Node>(row)] {
            // The flying row goes away on landing, since buildCardInTable draws the lasting one on
            // the felt. A reset may have removed it earlier, hence the weak reference.
            if (eng::Node* landed = flying.get()) landed->removeFromParent();
        });
}

void TLMNCore::buildCardInTable(const std::vector<CardIds>& moves) {
    layerTable_->removeChildren();
    // The felt keeps the last three moves: of five, those at indices 2, 3 and 4.
    const std::size_t from = moves.size() > 3 ? moves.size() - 3 : 0;
    const float rowHeight = kPlayCardH * kPlayScale, step = rowHeight - kFeltOverlap;
    const std::size_t rows = moves.size() - from;
    // Rows are 96.75 high and 46.75 apart, so three take 190.25 and the first sits at 110.875 in
    // the 412 high area. The test for zero rows keeps the unsigned rows - 1 from wrapping.
    const float total = rows ? rowHeight + step * float(rows - 1) : 0;
    for (std::size_t i = from; i < moves.size(); ++i) {
        auto row = cardRow(moves[i]);
        row->setPosition((kFeltArea.width - row->width()) / 2, (kFeltArea.height - total) / 2 + step * float(i - from));
        layerTable_->addChild(row);
    }
}

void TLMNCore::showTurn(const TLMNSession& s, bool inHand) {
    if (!s.current_player_id_turn) return;
    const std::int64_t id = *s.current_player_id_turn;
    // The bar comes first because its rules compare the new player with the previous one, still
    // held in playerTurn.
    buildButtonPlayer(id, s.turn_counter, inHand);
    if (id != playerTurn) {
        if (TLMNPlayerView* previous = playerTurn ? seatView(playerTurn) : nullptr) previous->stopCountDown();
        playerTurn = id;
        if (TLMNPlayerView* view = seatView(id))
            view->setCountDown(TLMNRules::kTurnSeconds, TLMNRules::kTurnSeconds - s.turn_time);
    } else if (playerTurn != 0) {
        // The same turn named twice stops its ring.
        if (TLMNPlayerView* view = seatView(playerTurn)) view->stopCountDown();
        // Zero means that no ring is running, so naming the same player a third time counts as a
        // new turn and starts the ring again.
        playerTurn = 0;
    }
}

void TLMNCore::showHands(const TLMNSession& s) {
    for (const auto& [id, cards] : s.players_cards) {
        TLMNPlayerView* view = id == ownId() ? nullptr : seatView(id);
        if (!view) continue;
        if (cards.empty()) {
            view->hideAllCard();
            continue;
        }
        const bool right = SeatMapping::rightSide(view->data.local);
        // Seats on the right fill from the last slot backwards and the others from slot 0. Cards
        // beyond the number of slots are not drawn.
        for (std::size_t i = 0; i < cards.size() && i < std::size_t(kSeatSlots); ++i)
            view->showCardByIndex(right ? kSeatSlots - 1 - int(i) : int(i), cards[i]);
    }
}

void TLMNCore::showPayment(const TLMNPayment& pay) {
    const std::string cur = currency();
    const std::int64_t paid =
        pay.amount == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -pay.amount;
    for (auto [id, amount] : {std::pair{pay.payer, paid}, std::pair{pay.receiver, pay.amount}}) {
        PlayerRoom* r = record(id);
        TLMNPlayerView* view = seatView(id);
        // A side that has left the table is skipped, and the other still gets its change.
        if (!r || !view) continue;
        view->setMoneyWin(amount);
        roomBalance(*r, cur) = movedBalance(roomBalance(*r, cur), amount);
        view->setMoneyPlayer(roomBalance(*r, cur));
    }
}

void TLMNCore::showResults(const TLMNSession& s) {
    const TLMNResultPlan plan = TLMNRules::planResults(s);
    const std::string cur = currency();
    for (const auto& result : s.results) {
        PlayerRoom* r = record(result.id);
        if (!r) continue;
        roomBalance(*r, cur) = result.money;
        // The own balance is also kept in the player's main data, apart from the table record, so
        // both are set.
        if (result.id == ownId()) roomBalance(mainData.player(), cur) = result.money;
    }
    if (plan.winTitle) {
        winTitle_->setTypeWin(*plan.winTitle);
        winTitle_->setVisible(true);
        // The title starts at .3 of its size and grows to full size in half a second, then is
        // hidden two seconds after it appeared.
        winTitle_->setScale(kWinTitleFrom);
        fly(*winTitle_, kWinTitleGrow).scale(1);
        later(kWinTitleShown, [this] { winTitle_->setVisible(false); });
    }
    for (const auto& seat : plan.seats) {
        PlayerRoom* r = record(seat.id);
        // The local seat is used as an index below, so a value outside the banner array is turned
        // away here.
        if (!r || r->local < 0 || r->local >= int(loseTitles_.size())) continue;
        TLMNLoseTitle& banner = *loseTitles_[std::size_t(r->local)];
        if (seat.noPlay)
            banner.setCong();
        else
            banner.setBanners(seat.banners);
        banner.setVisible(true);
    }
    for (const auto& result : s.results) {
        TLMNPlayerView* view = seatView(result.id);
        if (!view) continue;
        view->setTotalCard(0);
        view->setMoneyWin(result.change);
        view->setMoneyPlayer(result.money);
    }
}

// ----------------------------------------------------------------- the own hand and the bar

void TLMNCore::placeCard(CardGame& card, int index) const {
    // A raised card is drawn kRaise higher, so ktAtt must be up to date before this is called.
    card.setPosition(kHandAt.x + kHandStep * float(index), card.ktAtt ? kHandAt.y - kRaise : kHandAt.y);
}

void TLMNCore::rebuildHand(const CardIds& ids) {
    for (const auto& id : ids) {
        auto card = eng::make<CardTLMN>(1);
        card->setCard(id);
        placeCard(*card, int(arrCardGame.size()));
        // The card is new to the layer, so it may go at the very end. Its place is the hand's size
        // before it is pushed.
        layerCard_->addChildAt(eng::Ref<eng::Node>(card), std::min(int(arrCardGame.size()), layerCard_->numChildren()));
        arrCardGame.push_back(card);
    }
    setEventCard();
}

void TLMNCore::setEventCard() {
    for (int i = 0; i < int(arrCardGame.size()); ++i) {
        CardTLMN& card = *arrCardGame[std::size_t(i)];
        card.setIdx(i);
        card.setTouchable(true);
        // A key in touchMoved_ means the card already has a handler. A second one would toggle the
        // card twice on one tap, leaving it where it was.
        if (touchMoved_.contains(&card)) continue;
        touchMoved_[&card] = false;
        card.onTouch([this, target = &card](const eng::Touch& t) { _touchCardEvent(*target, t); });
    }
}

void TLMNCore::_touchCardEvent(CardTLMN& card, const eng::Touch& touch) {
    switch (touch.phase) {
    case eng::TouchPhase::Began:
        card.ktClick = true;
        touchMoved_[&card] = false;
        break;
    case eng::TouchPhase::Moved: {
        const eng::Point start = eng::Node::convert(touch.startGlobal, nullptr, this);
        const eng::Point now = touch.location(this);
        // Movement is measured on each axis in the table's coordinates: 5 across and 5 down is
        // still a tap, 6 on either is not. The mark stays even if the finger comes back.
        if (std::fabs(now.x - start.x) > kTouchSlop || std::fabs(now.y - start.y) > kTouchSlop)
            touchMoved_[&card] = true;
        break;
    }
    case eng::TouchPhase::Ended:
        // A tap raises a lowered card or lowers a raised one. A drag or a cancelled touch leaves
        // it as it was.
        if (!touchMoved_[&card] && !touch.cancelled) {
            card.ktAtt = !card.ktAtt;
            card.setY(card.ktAtt ? kHandAt.y - kRaise : kHandAt.y);
        }
        card.ktClick = false;
        break;
    default:
        break;
    }
}

void TLMNCore::takeOut(const CardIds& ids) {
    for (const auto& id : ids) {
        auto it = std::find_if(arrCardGame.begin(), arrCardGame.end(), [&](const auto& c) { return c->getId() == id; });
        if (it == arrCardGame.end()) continue;
        // The map entry goes first, while the pointer is still good, because erasing the card from
        // the hand may destroy it.
        touchMoved_.erase(it->get());
        (*it)->removeFromParent();
        arrCardGame.erase(it);
    }
    ReBuildCard();
}

// Closes the gaps after cards have left and lowers all that remain, so a selection does not
// survive a play. The flags are cleared before placeCard, which reads ktAtt.
void TLMNCore::ReBuildCard() {
    for (int i = 0; i < int(arrCardGame.size()); ++i) {
        CardTLMN& card = *arrCardGame[std::size_t(i)];
        card.ktAtt = card.ktChoose = card.ktClick = card.ktMove = false;
        card.setIdx(i);
        placeCard(card, i);
    }
}

// Unlike ReBuildCard, this keeps raised cards raised. It also reorders the children, since after a
// sort the overlap must again follow the hand from left to right.
void TLMNCore::resetSortCard() {
    for (int i = 0; i < int(arrCardGame.size()); ++i) {
        CardTLMN& card = *arrCardGame[std::size_t(i)];
        card.setIdx(i);
        placeCard(card, i);
        layerCard_->setChildIndex(&card, i);
    }
}

// Reads the bar from what is on screen, matching children by identity, so no separate list has to
// be kept in step.
std::vector<TLMNButton> TLMNCore::buttons() const {
    std::vector<TLMNButton> out;
    for (const auto& child : layoutButtonPlay_->children())
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            if (child.get() == buttons_[i].get()) out.push_back(TLMNButton(i));
    return out;
}

void TLMNCore::showButtons(const std::vector<TLMNButton>& bar) {
    layoutButtonPlay_->removeChildren();
    for (TLMNButton b : bar) layoutButtonPlay_->addChild(eng::Ref<eng::Node>(buttons_[std::size_t(b)]));
}

void TLMNCore::buildButtonPlayer(std::int64_t toMove, int turnCounter, bool inHand) {
    // The current bar is read before showButtons empties it, because the rules take it as an
    // input.
    showButtons(TLMNRules::actionBar(buttons(), toMove, ownId(), playerTurn, turnCounter, inHand));
}

// Nothing changes on the table here; the turn moves on when a session object says so.
void TLMNCore::_clickBoLuot() { ClientToServer::getInstall().senData(SendTienlenSkipTurn::begin()); }

void TLMNCore::_clickDanhBai() {
    CardIds raised;
    for (const auto& card : arrCardGame)
        if (card->ktAtt) raised.push_back(card->getId());
    // With no raised card nothing is sent. Otherwise the cards stay in the hand until showPlay
    // sees them on the table.
    if (raised.empty()) return;
    ClientToServer::getInstall().senData(SendTienlenPlayCards::begin(raised));
}

void TLMNCore::_clickBoChon() {
    for (const auto& card : arrCardGame) {
        card->ktAtt = false;
        card->setY(kHandAt.y);
    }
}

void TLMNCore::_clickXepBai() {
    // During the deal a landing card takes its id by cycle, and cards still in flight have none,
    // so sorting must wait until the hand is complete.
    if (ktChiaBai) return;
    typeSort = typeSort == 0 ? 1 : 0;
    arrCardGame = ControlCard::sortCard(arrCardGame, typeSort);
    resetSortCard();
}

} // namespace game
