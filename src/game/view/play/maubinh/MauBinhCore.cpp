/*
 * Runs a hand from the countdown through the deal and the arranging of cards to the reveal.
 * Session messages and joins meet in updateScreen, which keeps the own cards, starts the deal and
 * passes results on to showResults, where they become timed steps. The own cards go from arrIdCard
 * to the overlay, back again and out to the server, and onReply then shows the fan or reopens the
 * overlay. Work queued with later() ends with the hand when resetTable runs, while work queued
 * with after() outlives it.
 */
#include "game/view/play/maubinh/MauBinhCore.h"

#include "engine/display/NodeTween.h"
#include "game/Config/ConfigSoundName.h"
#include "game/controller/playgame/SeatMapping.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CardTableRequests.h"
#include "game/model/MainData.h"
#include "game/model/RoomCurrency.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kCoreSeats = 4;
constexpr int kCoreHandSize = 13;
/// The others' fans are drawn smaller, so that two fit down each side of the felt; the own is 1.25
/// times theirs.
constexpr float kCoreOtherFanScale = .8f, kCoreOwnFanScale = 1.25f * kCoreOtherFanScale;
/// The fans beside the seats, on the side of the table's centre.
constexpr std::array<eng::Point, kCoreSeats> kCoreFanAt = {{{176, 280}, {176, 78}, {800, 78}, {800, 290}}};
/// The chi effects, under each seat's plate, centred on its picture: they rise to the plate's edge.
constexpr std::array<eng::Point, kCoreSeats> kCoreChiAt = {{{2, 508}, {8, 280}, {928, 280}, {928, 552}}};
constexpr eng::Point kCoreTableCentre{568, 280};
constexpr float kCoreCountDownTop = 138;
constexpr float kCoreRearrangeMargin = 12;
constexpr float kCoreDealScale = .65f, kCoreLandScale = .75f;
constexpr float kCoreToRightOfSeat = 120, kCoreToLeftOfSeat = 75;
constexpr float kCoreDealCardW = 65, kCoreDealCardH = 96.5f;
constexpr std::string_view kCoreGameOver = "err:game_already_end";

} // namespace

MauBinhCore::MauBinhCore()
    : TableCore(TableTraits{.codes = {"maubinh"}, .feltMotif = "PlayingMBHoaVan", .resetOnLeave = true}) {
    buildSeats([](int) -> eng::Ref<SeatView> { return eng::make<MauBinhPlayerView>(); });
    countDown_ = addChild<MauBinhCountDown>();
    countDown_->setPosition(kCoreTableCentre.x - countDown_->width() / 2, kCoreCountDownTop);
    countDown_->setVisible(false);
    for (int i = 0; i < kCoreSeats; ++i) {
        auto fan = addChild<MauBinhCardListView>();
        fan->setPosition(kCoreFanAt[std::size_t(i)]);
        // Place 0 is the own seat; its scale comes to 1.25 x 0.8 = 1.
        fan->setScale(i == 0 ? kCoreOwnFanScale : kCoreOtherFanScale);
        fan->setVisible(false);
        arrCardView[std::size_t(i)] = fan;
    }
    // Added after the fans and before the chi effects, so dealt cards fly between the two; being
    // untouchable, they take no taps.
    layerDeal_ = addChild<eng::Node>();
    layerDeal_->setTouchable(false);
    for (int i = 0; i < kCoreSeats; ++i) {
        auto effect = addChild<MauBinhEffectChi>();
        effect->setPosition(kCoreChiAt[std::size_t(i)]);
        effect->setVisible(false);
        arrSoChi[std::size_t(i)] = effect;
    }
    titleSoChi_ = addChild<MauBinhTitleSoChi>();
    titleSoChi_->setPosition(kCoreTableCentre.x - MauBinhTitleSoChi::kBox / 2, kCoreTableCentre.y);
    sortCard_ = addChild<MauBinhSortCard>();
    sortCard_->setVisible(false);
    listen(*sortCard_, MauBinhSortCard::DONE, &MauBinhCore::_sortCardDone);
    btnXepLai_ = addChild<eng::Button>(eng::make<eng::Image>(getTexture("PlayingBtnXepLai")));
    btnXepLai_->setSkin(eng::ButtonState::Down, eng::make<eng::Image>(getTexture("PlayingBtnXepLaiPress")));
    btnXepLai_->setName("btnXepLai");
    btnXepLai_->setPosition(kDesignWidth - btnXepLai_->width() - kCoreRearrangeMargin,
                            kDesignHeight - btnXepLai_->height() - kCoreRearrangeMargin);
    btnXepLai_->onTriggered([this] { _clickXepLai(); });
    btnXepLai_->setVisible(false);
}

// Gives the player's place, 0 to 3, or -1 without a record, a place in that range or a seat view.
// The result indexes the arrays of four, so -1 has to be ruled out before it is used.
int MauBinhCore::positionOf(std::int64_t id) {
    PlayerRoom* r = record(id);
    return r && r->local >= 0 && r->local < kCoreSeats && seatOf(id) ? r->local : -1;
}

// ----------------------------------------------------------------- the flow of a hand

void MauBinhCore::resetTable() {
    // Every step of the reveal, pending resets, the opening of the overlay and the fans' showings.
    handGroup.cancelOwned();
    // updateScreen accepts cards just while arrIdCard is empty and ktDaChiaBai is false, so the
    // next hand cannot be dealt until both are cleared here.
    ktEndGame = ktChiaBai = ktDaChiaBai = false;
    arrIdCard.clear();
    white_win_type.clear();
    btnXepLai_->setVisible(false);
    titleSoChi_->hideAll();
    countDown_->stopTimer();
    countDown_->setVisible(false);
    sortCard_->setVisible(false);
    sortCard_->stopTimer();
    for (auto& effect : arrSoChi) effect->setVisible(false);
    for (auto& fan : arrCardView) {
        fan->setVisible(false);
        fan->resetCard();
    }
    const std::string cur = currency();
    for (auto& [id, r] : arrPlayer)
        if (auto* view = dynamic_cast<MauBinhPlayerView*>(seatOf(id))) {
            // Takes the balance from the record, which showResults has already updated, so the
            // plates end up right even if the reveal was cut short.
            view->setMoneyPlayer(roomBalance(r, cur));
            view->hideAll();
        }
}

void MauBinhCore::onSession(SessionStep step, eng::JsonView data) {
    switch (step) {
    case SessionStep::AboutToStart:
        // The reset comes first because it stops and hides the countdown that the next line
        // starts.
        resetTable();
        countDown_->starTime(data["seconds"].num(), 0);
        break;
    case SessionStep::Start:
        countDown_->starTime(kArrangeSeconds, 0);
        break;
    case SessionStep::Change:
        updateScreen(MauBinhSession::read(data), false);
        break;
    case SessionStep::Finish:
        ktEndGame = true;
        sortCard_->setComplete();
        sortCard_->setVisible(false);
        sortCard_->stopTimer();
        countDown_->stopTimer();
        countDown_->setVisible(false);
        btnXepLai_->setVisible(false);
        // This reset belongs to the hand, so an earlier one, from the reveal's own Reset step or
        // the next AboutToStart, cancels it.
        later(kResetAfterFinish, [this] { resetTable(); });
        // The results wait for the deal; that wait belongs to the table, not to the hand.
        if (ktChiaBai)
            after(timeDelayChiaBai, [this, kept = data.raw()] { finishGame(kept); });
        else
            finishGame(data.raw());
        break;
    }
}

void MauBinhCore::onJoinSession(eng::JsonView session) {
    // The second argument is the time already spent: with 20 s left of an allowance of 60, it is
    // 40.
    countDown_->starTime(kArrangeSeconds, kArrangeSeconds - session["remainingDuration"].num());
    updateScreen(MauBinhSession::read(session), true);
}

// Called straight from Finish, or timeDelayChiaBai later while a deal is running. That wait is the
// full length of the deal counted from Finish, so the cards are down by then however early the
// message came.
void MauBinhCore::finishGame(const eng::Json& data) {
    showMatchId(data);
    updateScreen(MauBinhSession::read(data), false);
}

// With rebuild, as on a join, the hand is restored without a deal; without it, new cards are dealt
// out visibly. The white win is stored first because the choice of what to show for the cards
// depends on it.
void MauBinhCore::updateScreen(const MauBinhSession& s, bool rebuild) {
    if (s.white_win_type) white_win_type = *s.white_win_type;
    // Cards are taken once a hand. Later messages must not overwrite arrIdCard, which may by then
    // hold the player's own arrangement.
    if (s.cards && arrIdCard.empty() && !ktDaChiaBai) {
        ktDaChiaBai = true;
        arrIdCard = *s.cards;
        if (rebuild && !s.results) {
            if (white_win_type.empty())
                showSortCardPlayer();
            else
                showOwnWhiteWin();
        } else if (!rebuild && !s.force_end_game) {
            buildChiaBai(s.players_id);
        }
    }
    for (const auto& p : s.players_data) {
        const int position = positionOf(p.id);
        if (position < 0) continue;
        // A player who has finished arranging gets a visible fan. During the deal this waits, so
        // that no complete fan appears while its cards are still in flight.
        if (p.finish_organizing_cards) {
            auto show = [this, position] { arrCardView[std::size_t(position)]->setVisible(true); };
            if (ktChiaBai)
                later(timeDelayChiaBai, show);
            else
                show();
        }
        // On a join the own turn_time is the time left, and it replaces the countdown that
        // onJoinSession started from remainingDuration.
        if (p.id == ownId() && rebuild) countDown_->starTime(kArrangeSeconds, kArrangeSeconds - p.turn_time);
    }
    if (s.results) showResults(*s.results);
}

// Deals one card to each place in turn for thirteen rounds: with places 0, 1 and 3 the order is 0,
// 1, 3, 0, 1, 3 and so on, 39 flights spaced kDealStep apart.
void MauBinhCore::buildChiaBai(const std::vector<std::int64_t>& players) {
    ktChiaBai = true;
    std::vector<int> positions;
    for (std::int64_t id : players) {
        PlayerRoom* r = record(id);
        // A place is dealt to once a round even if the list names it twice; players without a
        // record are left out.
        if (r && std::find(positions.begin(), positions.end(), r->local) == positions.end())
            positions.push_back(r->local);
    }
    std::sort(positions.begin(), positions.end());
    const eng::Millis n = eng::Millis(positions.size());
    int k = 0;
    for (int round = 0; round < kCoreHandSize; ++round)
        for (int position : positions) {
            // The flights are the table's own: a reset lets them land.
            after(kDealStep * (++k), [this, position] { flyCard(position); });
        }
    // The delay of the final flight: four places make 13 x 4 = 52 steps. The overlay and
    // timeDelayChiaBai are both measured from it.
    const eng::Millis last = kDealStep * kCoreHandSize * n;
    later(last + kOverlayAfterDeal, [this] { showSortCardPlayer(); });
    timeDelayChiaBai = last + kDealTail;
}

void MauBinhCore::flyCard(int position) {
    SeatView* seat = seatAt(position);
    // Flights are queued well ahead, so the seat may have emptied by the time one starts.
    if (!seat || position < 0 || position >= int(seatPoints.size())) return;
    auto card = layerDeal_->addChild<CardGame>(2);
    card->setCard("");
    card->setScale(kCoreDealScale);
    // Half the scaled size is taken off to put the card's middle on the table's centre: x = 568 -
    // 65 x 0.65 / 2 = 546.875.
    card->setPosition(kCoreTableCentre.x - kCoreDealCardW * kCoreDealScale / 2,
                      kCoreTableCentre.y - kCoreDealCardH * kCoreDealScale / 2);
    const eng::Point at = seatPoints[std::size_t(position)];
    // The card lands on the side of the seat that faces the table's centre, 75 to the left of a
    // right-hand seat or 120 to the right of the others.
    const float x = SeatMapping::rightSide(position) ? at.x - kCoreToLeftOfSeat : at.x + kCoreToRightOfSeat;
    // kFlight is in milliseconds, while the tween takes seconds.
    tween(*card, double(kFlight) / 1000)
        .moveTo(x, at.y)
        .scale(kCoreLandScale)
        .onComplete([flying = eng::WeakRef<CardGame>(card)] {
            // The weak reference does not keep the card alive, and a card already gone is left
            // alone.
            if (CardGame* landed = flying.get()) landed->removeFromParent();
        });
}

void MauBinhCore::showSortCardPlayer(bool upload) {
    // Cleared before any early return, so the deal counts as over even when Finish has come
    // meanwhile and the overlay stays shut.
    ktChiaBai = false;
    if (ktEndGame || arrIdCard.empty()) return;
    btnXepLai_->setVisible(false);
    // A white win leaves nothing to arrange, so the fan is shown with its title in place of the
    // overlay.
    if (!white_win_type.empty()) return showOwnWhiteWin();
    sortCard_->setVisible(true);
    // Reopened after a refusal, the overlay takes the cards without sending them again.
    if (!upload) sortCard_->setComplete();
    sortCard_->setCard(arrIdCard);
    // The overlay carries on from the table's countdown, so reopening it grants no fresh
    // allowance.
    sortCard_->setTime(countDown_->getCurrentTime());
}

void MauBinhCore::showOwnWhiteWin() {
    MauBinhCardListView& own = *arrCardView[0];
    own.setCardId(arrIdCard);
    own.showWhiteWinType(white_win_type);
    own.setVisible(true);
}

void MauBinhCore::_sortCardDone(const eng::Event& event) {
    std::vector<std::string> ids;
    event.view()["data"].forEach([&](eng::JsonView id) { ids.push_back(id.str()); });
    // Anything but a full hand of thirteen is dropped, with the overlay left open and the kept
    // cards unchanged.
    if (ids.size() != std::size_t(kCoreHandSize)) return;
    // Kept before the server answers: acceptance shows this arrangement in the fan, and a refusal
    // reopens the overlay with it.
    arrIdCard = ids;
    sortCard_->setVisible(false);
    sortCard_->stopTimer();
    btnXepLai_->setVisible(true);
    ClientToServer::getInstall().senData(SendMaubinhFinishOrganizeCards::begin(maubinhCardsData(arrIdCard)));
}

// Just sends the request; the overlay opens from onReply. Hiding the button at once prevents a
// second request in the meantime.
void MauBinhCore::_clickXepLai() {
    mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
    btnXepLai_->setVisible(false);
    ClientToServer::getInstall().senData(SendMaubinhStartOrganizeCardsAgain::begin());
}

void MauBinhCore::onReply(const ReplyStatus& status, eng::JsonView) {
    const std::string& id = status.callId;
    if (id != "50" && id != "51" && id != "52") return;
    if (!status.success) {
        // The hand is over on the server. Setting ktEndGame as Finish does makes an overlay
        // opening still queued by the deal return without showing anything.
        if (status.error == kCoreGameOver) {
            ktEndGame = true;
            ktChiaBai = false;
            sortCard_->setComplete();
            return;
        }
        // Any other refusal of the three calls puts the player back in the overlay with the cards
        // kept in arrIdCard.
        return showSortCardPlayer(false);
    }
    // Success of "50" turns the own fan up with the arranged cards, and "52" reopens the overlay
    // for another arrangement. A successful "51" needs no change here.
    if (id == "50") {
        arrCardView[0]->setCardId(arrIdCard);
        arrCardView[0]->setVisible(true);
    } else if (id == "52") {
        showSortCardPlayer();
    }
}

// ----------------------------------------------------------------- the reveal

void MauBinhCore::showResults(const std::vector<MauBinhResult>& results) {
    const std::string cur = currency();
    // The balances are kept at once, so that a reveal cut short by the reset loses none of them.
    for (const auto& r : results) {
        PlayerRoom* rec = record(r.id);
        if (!rec) continue;
        roomBalance(*rec, cur) = r.money;
        // The own balance is held twice, in the seat's record and in the main player data, and
        // both must change together.
        if (r.id == ownId()) roomBalance(mainData.player(), cur) = r.money;
    }
    // The loop below indexes the fans without testing for -1, so it relies on this predicate to
    // keep players without a seat out of the showings.
    reveal_ = MauBinhReveal::plan(results, ownId(), [this](std::int64_t id) { return positionOf(id) >= 0; });
    for (const auto& showing : reveal_.showings) {
        const int position = positionOf(showing.player);
        MauBinhCardListView& fan = *arrCardView[std::size_t(position)];
        if (showing.faceUp) fan.setCardId(showing.cards);
        if (!showing.whiteTitle.empty()) fan.showWhiteWinType(showing.whiteTitle);
        if (showing.foulTitle) fan.showBinhLungType();
        if (showing.show) fan.setVisible(true);
    }
    // Each closure holds its own copy of the step, so it does not depend on reveal_ staying
    // unchanged until it runs.
    for (const auto& step : reveal_.steps) later(step.at, [this, step] { runStep(step); });
}

// Carries out one step for one player. The place is looked up anew because the player may have
// left since the plan was made.
void MauBinhCore::runStep(const RevealStep& step) {
    const int position = positionOf(step.player);
    if (position < 0) return;
    MauBinhCardListView& fan = *arrCardView[std::size_t(position)];
    MauBinhEffectChi& chi = *arrSoChi[std::size_t(position)];
    auto showChi = [&chi](std::int64_t n) {
        chi.setVisible(true);
        chi.setChi(n);
    };
    switch (step.kind) {
    case RevealKind::BottomChi:
    case RevealKind::MidChi:
    case RevealKind::TopChi:
    case RevealKind::AllChi:
        showChi(step.amount);
        break;
    case RevealKind::BottomCard:
        titleSoChi_->showSoChi1();
        // Dimming comes before the row is shown: everything already face up goes dark, then this
        // row returns to the normal look. In the reverse order the new row would be dimmed too.
        fan.showDark();
        fan.showBotCard(step.cards);
        break;
    case RevealKind::MidCard:
        titleSoChi_->showSoChi2();
        fan.showDark();
        fan.showMidCard(step.cards);
        break;
    case RevealKind::TopCard:
        titleSoChi_->showSoChi3();
        fan.showDark();
        fan.showTopCard(step.cards);
        break;
    case RevealKind::SapHam:
        // Removes the last row's title first; with an amount of 0 nothing takes its place.
        fan.hideTitle();
        if (step.amount == 0) break;
        showChi(step.amount);
        fan.showSapHam(step.amount);
        break;
    case RevealKind::SapLang:
    case RevealKind::BatSapLang:
        fan.hideTitle();
        if (step.amount != 0) showChi(step.amount);
        // SapLang titles the fan for a loss and BatSapLang for a gain: an amount of -6 shows the
        // chi effect in both cases, but the title under SapLang alone.
        if (step.kind == RevealKind::SapLang ? step.amount < 0 : step.amount > 0) fan.showSapLang(step.amount);
        break;
    case RevealKind::SoAce:
        titleSoChi_->showSoAt();
        showChi(step.amount);
        // Darkens the whole fan first, so that the aces alone stand out.
        fan.showDark();
        fan.showAce();
        break;
    case RevealKind::TotalMoney: {
        titleSoChi_->hideAll();
        PlayerRoom* r = record(step.player);
        if (r) {
            roomBalance(*r, currency()) = step.money;
            // The plate changes at this step, although the records have held the new balances
            // since the results arrived; until then the reveal does not give the outcome away.
            if (SeatView* seat = seatOf(step.player)) seat->setMoneyPlayer(step.money);
        }
        fan.hideTitle();
        chi.setVisible(true);
        const std::int64_t stake = mainData.currentRoomData ? mainData.currentRoomData->requirement : 0;
        // The amount counts stakes: -3 at a requirement of 1000 shows -3000. Without room data the
        // stake is 0, and so is the sum shown.
        if (step.amount != 0) chi.setMoney(step.amount * stake);
        break;
    }
    case RevealKind::Reset:
        // Also cancels the reset that Finish queued, so the table is not cleared a second time
        // during the next hand.
        resetTable();
        break;
    }
}

} // namespace game
