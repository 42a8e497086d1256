/*
 * Builds the table's overlays and turns server messages into changes on them and on the seats. A
 * session push goes through buildBaCayChangeGameSession, which counts its phase, runs phaseAction
 * and, unless that returns false, goes on to updateScreen. The bank is kept in three places, the
 * room data, the own isOwner flag and the seat's mark, and BuildOwner changes them together.
 * Playing marks are only set by pushes, so resetTable has to clear them between hands, along with
 * the phase counts that let first-push actions run again.
 */
#include "game/view/play/bacay/BaCayCore.h"

#include "engine/core/Clock.h"
#include "engine/core/Context.h"
#include "game/model/MainData.h"

#include <algorithm>

namespace game {

namespace {
constexpr eng::Point kCoreSliderAt{1040, 305}, kCoreGroupPotAt{493, 300};
// Seats at local position 4 and above get their cards on their left side, lower ones on their
// right; dealCardPlayer picks its landing points by this.
constexpr int kCoreCardsEach = 3, kCoreFirstRightSeat = 4;
constexpr float kCoreFlightScale = 0.5f, kCoreOwnCardScale = 1, kCoreOtherCardScale = 0.8f;
constexpr float kCoreDealLeftX = 110, kCoreDealOwnX = 140, kCoreDealRightX = -35, kCoreDealStepX = 15, kCoreDealY = 30;
constexpr std::size_t kCoreGroupGate = 3;

bool listsId(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
} // namespace

BaCayCore::BaCayCore() : TableCore(TableTraits{.codes = {"bacay2"}}) {
    buildSeats([](int position) { return eng::make<BaCayPlayerView>(position); });
    // Read once, when the table is built: a requirement of 1000 gives the slider 1000 and 2000,
    // and without room data both are 0.
    const std::int64_t stake = requirement();
    sliderChuong = gameLayer().addChild<BaCaySliderChuong>(stake, 2 * stake);
    sliderChuong->setPosition(kCoreSliderAt);
    sliderChuong->setVisible(false);
    botMenu_ = gameLayer().addChild<BaCayBotMenu>();
    botMenu_->setVisible(false);
    // Over the labels and under the close button, which stays usable while the squeeze is open.
    auto over = [this](eng::Ref<eng::Node> node) {
        // The button's index is looked up anew for each node, so each one lands directly below the
        // button and above those added before it: the pot lowest, then the squeeze, the title and
        // the bank offer.
        addChildAt(node, childIndex(btnClose.get()));
        node->setVisible(false);
    };
    gaAllPlayer = eng::make<BaCayGaAllPlayer>();
    gaAllPlayer->setPosition(kCoreGroupPotAt);
    over(gaAllPlayer);
    nanBai = eng::make<BaCayNanBai>();
    over(nanBai);
    listen(*nanBai, BaCayNanBai::LAT_ALL, &BaCayCore::_latAll);
    titleWin_ = eng::make<BaCayTitleWin>();
    titleWin_->setPosition((kDesignWidth - BaCayTitleWin::kWidth) / 2, (kDesignHeight - BaCayTitleWin::kHeight) / 2);
    over(titleWin_);
    dialogChangeOwner = eng::make<BaCayDialogChangeOwner>();
    over(dialogChangeOwner);
}

std::int64_t BaCayCore::requirement() const {
    return mainData.currentRoomData ? mainData.currentRoomData->requirement : 0;
}

std::int64_t BaCayCore::roomOwner() const { return mainData.currentRoomData ? mainData.currentRoomData->owner : 0; }

// The cast relies on the constructor's buildSeats making BaCayPlayerView for each position.
// Callers must test for null, which stands for a player without a seat.
BaCayPlayerView* BaCayCore::seatOfPlayer(std::int64_t id) const { return static_cast<BaCayPlayerView*>(seatOf(id)); }

// ----------------------------------------------------------------- entry and messages

void BaCayCore::joinRoom(const eng::Json& reply) {
    // Stored before the base class handles the reply, so that onJoinSession can already use it if
    // it runs within that call. The applyJoinOwner after the call covers a reply for which it did
    // not run.
    joinOwner_ = eng::JsonView(reply)["data"]["owner_id"].i64();
    TableCore::joinRoom(reply);
    applyJoinOwner();
}

void BaCayCore::applyJoinOwner() {
    if (!joinOwner_) return;
    const std::int64_t owner = *joinOwner_;
    // Cleared so that the owner of the reply is applied once. A second run after onJoinSession
    // would otherwise put it back over a newer owner_id that the session itself brought.
    joinOwner_.reset();
    BuildOwner(owner);
}

void BaCayCore::onJoinSession(eng::JsonView session) {
    // The owner of the reply comes before its hand.
    applyJoinOwner();
    buildBaCayChangeGameSession(BaCaySession::read(session), true);
}

void BaCayCore::onSession(SessionStep step, eng::JsonView data) {
    if (step == SessionStep::AboutToStart) return resetTable();
    if (step == SessionStep::Change) buildBaCayChangeGameSession(BaCaySession::read(data), false);
}

void BaCayCore::onMessage(eng::JsonView message) {
    if (message["method"].str() != "new_owner_in_room") return;
    eng::JsonView owner = message["data"]["room"]["owner_id"];
    // An owner_id that is neither number nor string is ignored, so a message without one does not
    // clear the bank. A repeat of the present owner changes nothing either.
    if ((owner.isNumber() || owner.isString()) && owner.i64() != roomOwner()) BuildOwner(owner.i64());
}

void BaCayCore::onReply(const ReplyStatus& status, eng::JsonView) {
    if (status.success && status.callId == "63") sliderChuong->setVisible(false);
}

void BaCayCore::onPlaced(PlayerRoom& record, SeatView* view) {
    auto* seat = static_cast<BaCayPlayerView*>(view);
    if (!seat) return;
    seat->hideAll();
    // A seat keeps no bank mark of a player who left it.
    if (record.id == roomOwner() && record.id != 0)
        seat->showChuong();
    else
        seat->hideChuong();
}

void BaCayCore::_removeFromStage() {
    // Launches still waiting on the clock capture this table, so they are cancelled before it
    // leaves the stage.
    dealGroup_.cancelOwned();
    flying_ = 0;
    TableCore::_removeFromStage();
}

// ----------------------------------------------------------------- the phases

void BaCayCore::buildBaCayChangeGameSession(const BaCaySession& s, bool ktRebuild) {
    if (s.matchId) showMatchId(eng::JsonView(eng::Json{{"matchId", *s.matchId}}));
    phase_ = s.phase;
    // Must be asked before the next line, whose operator[] creates the entry. The stored number
    // counts repeats: 0 after the first push of a phase, 1 after the second.
    const bool first = objPhaseCount.count(s.phase) == 0;
    objPhaseCount[s.phase] = first ? 0 : objPhaseCount[s.phase] + 1;
    // Entering, the own flag comes from this hand, not from whatever the player last saw.
    if (ktRebuild) mainData.player().is_play = listsId(s.player_ids, ownId());
    // The action runs before updateScreen marks the players of this push, so on a running table
    // the own is_play it reads comes from earlier pushes; on entering, the line above has just set
    // it.
    if (phaseAction(s, first)) updateScreen(s, ktRebuild);
}

// Runs what a phase does once or at its start, as opposed to the state that updateScreen can apply
// again on any push. The first flag keeps a repeated push from reopening a slider or menu that the
// player has already dealt with.
bool BaCayCore::phaseAction(const BaCaySession& s, bool first) {
    const Player& own = mainData.player();
    if (s.phase == BaCayPhase::START) {
        dealCardPlayer(s.player_ids);
    } else if (s.phase == BaCayPhase::MANDATORY_BET) {
        if (first && !own.isOwner && own.is_play) sliderChuong->setVisible(true);
    } else if (s.phase == BaCayPhase::GROUP_BET) {
        sliderChuong->setVisible(false);
        // Group and side bets need at least three ids in the hand: with two, neither the menu nor
        // the seat buttons appear.
        if (first && !own.isOwner && own.is_play && s.player_ids.size() >= kCoreGroupGate) {
            botMenu_->setVisible(true);
            showBienAllPlayer();
        }
    } else if (s.phase == BaCayPhase::DEAL_CARDS) {
        botMenu_->setVisible(false);
        hideBienAllPlayer();
        // Someone who only watches has no cards to squeeze, so the state is shown at once.
        if (!own.is_play) return true;
        const auto& data = s.players_data;
        // The empty iterator is used only when the push has no player data; the test below checks
        // data first, so it is never compared.
        auto mine = data ? std::find_if(data->begin(), data->end(), [&](const auto& p) { return p.id == ownId(); })
                         : decltype(data->begin()){};
        if (data && mine != data->end()) {
            nanBai->setVisible(true);
            nanBai->setCard(mine->cards);
        }
        // For a player the update is skipped, because its setCardPlayer would show the own cards
        // on the seat while they are still being squeezed. _latAll or a later push puts them
        // there.
        return false;
    } else if (s.phase == BaCayPhase::RESULT) {
        // Closes the squeeze even if the player never pressed flip-all; updateScreen then shows
        // whatever cards the push carries.
        nanBai->setVisible(false);
    } else if (s.phase == BaCayPhase::CHANGE_OWNER) {
        if (listsId(s.canBeNewOwnerIds, ownId())) dialogChangeOwner->buildChangeOwner();
        return false;
    }
    return true;
}

// Applies only what the push contains: a missing owner, player list, result list or title leaves
// the present display as it is.
void BaCayCore::updateScreen(const BaCaySession& s, bool ktRebuild) {
    for (std::int64_t id : s.player_ids) {
        if (PlayerRoom* r = record(id)) r->is_play = true;
        if (id == ownId()) mainData.player().is_play = true;
    }
    applyBets(s);
    if (s.owner_id && *s.owner_id != roomOwner()) BuildOwner(*s.owner_id);
    if (s.players_data) {
        for (const auto& p : *s.players_data) {
            BaCayPlayerView* seat = seatOfPlayer(p.id);
            if (!seat) continue;
            // On entering, no deal has run to bring the cards out, so all three are shown here
            // before they get their faces.
            if (ktRebuild) {
                seat->showCardPlayer();
                for (int i = 0; i < kCoreCardsEach; ++i) seat->showCardById(i);
            }
            seat->setMoney(p.money);
            seat->setCardPlayer(p.cards);
        }
    }
    if (s.results) {
        for (const auto& r : *s.results) {
            BaCayPlayerView* seat = seatOfPlayer(r.Id);
            if (!seat) continue;
            seat->setScore(r.BacayScore);
            seat->setMoneyWin(r.change);
            // A change of zero or a loss still shows its amount, but no win mark.
            if (r.change > 0) seat->showWin();
        }
    }
    if (!s.ownerWinningType.empty()) {
        titleWin_->setVisible(true);
        titleWin_->setTitle(s.ownerWinningType);
    }
}

// ----------------------------------------------------------------- bets

void BaCayCore::applyBets(const BaCaySession& s) {
    for (std::int64_t id : s.betGroup)
        if (BaCayPlayerView* seat = seatOfPlayer(id)) seat->showGa();
    if (!s.betGroup.empty()) {
        // Worked out from the whole list each time instead of added up, so repeated pushes do not
        // inflate the pot: three ids at a requirement of 1000 give 3000.
        gaAllPlayer->setMoney(requirement() * std::int64_t(s.betGroup.size()));
        gaAllPlayer->setVisible(true);
    }
    for (const auto& stake : s.betsVsOwner)
        if (BaCayPlayerView* seat = seatOfPlayer(stake.id)) seat->setBetMoney(stake.amount);
    for (const auto& bet : s.betsPair) applyPairBet(bet);
}

// Shows a side bet on the other party's seat, and only if the own player is one of the two. Once
// agreed, both buttons give way to the mark. While it is open, the inviter's chosen button is
// disabled, and the invited player keeps only the button of the offered multiple: for an offer of
// 2, X1 is hidden and X2 stays to answer with.
void BaCayCore::applyPairBet(const BaCayPairBet& bet) {
    const bool inviter = bet.NguoiMoi == ownId(), invited = bet.NguoiNhan == ownId();
    if (!inviter && !invited) return;
    const auto multiple = baCayPairMultiple(bet.SoTien, requirement());
    if (!multiple) return;
    BaCayPlayerView* seat = seatOfPlayer(inviter ? bet.NguoiNhan : bet.NguoiMoi);
    if (!seat) return;
    if (bet.DaDongY) {
        seat->hideBienX1();
        seat->hideBienX2();
        seat->showGetBien(*multiple);
    } else if (inviter && *multiple == 1) {
        seat->disableBienX1();
        seat->hideBienX2();
    } else if (inviter) {
        seat->disableBienX2();
        seat->hideBienX1();
    } else if (*multiple == 1) {
        seat->hideBienX2();
    } else {
        seat->hideBienX1();
    }
}

void BaCayCore::showBienAllPlayer() {
    if (mainData.player().isOwner) return;
    for (auto& [id, r] : arrPlayer) {
        // No buttons on the bank, on the own seat or on players who sit out this hand.
        if (id == roomOwner() || id == ownId() || !r.is_play) continue;
        if (BaCayPlayerView* seat = seatOfPlayer(id)) {
            seat->showBienX1();
            seat->showBienX2();
        }
    }
}

void BaCayCore::hideBienAllPlayer() {
    // Goes through the seats and not the players, so buttons also vanish from a seat whose player
    // is no longer listed.
    for (auto& view : seatViews) {
        auto* seat = static_cast<BaCayPlayerView*>(view.get());
        seat->hideBienX1();
        seat->hideBienX2();
    }
}

// ----------------------------------------------------------------- the bank

void BaCayCore::BuildOwner(std::int64_t id) {
    // The old mark has to go first: roomOwner() reads the field that the next line overwrites.
    if (BaCayPlayerView* old = seatOfPlayer(roomOwner())) old->hideChuong();
    if (mainData.currentRoomData) mainData.currentRoomData->owner = id;
    // The own flag follows the owner whether or not the owner is seated.
    mainData.player().isOwner = id != 0 && id == ownId();
    if (BaCayPlayerView* seat = seatOfPlayer(id)) seat->showChuong();
}

// ----------------------------------------------------------------- the deal

void BaCayCore::dealCardPlayer(const std::vector<std::int64_t>& ids) {
    std::vector<std::pair<int, std::int64_t>> seated;
    // Ids without a record or a seat are dropped here, so they leave no gap in the rhythm of the
    // deal.
    for (std::int64_t id : ids)
        if (PlayerRoom* r = record(id); r && seatOfPlayer(id)) seated.emplace_back(r->local, id);
    std::stable_sort(seated.begin(), seated.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    auto& clock = eng::Context::current().clock();
    int k = 0;
    // Deals in rounds, one card to each seat in order of position. With three players the second
    // seat's second card is k = 5: it starts after 500 ms and lands at 700 ms, and the ninth and
    // last lands at 1100 ms.
    for (int card = 0; card < kCoreCardsEach; ++card) {
        for (const auto& [local, id] : seated) {
            ++k;
            clock.after(dealGroup_, kDealStep * k, [this, local = local, card] {
                // The seat is looked up again at launch and at landing, since its player may have
                // changed while the card waited or flew.
                BaCayPlayerView* seat = this->seat(local);
                if (!seat) return;
                // Position 0 may hold somebody else, so the id is checked too before the card gets
                // the own player's place and size.
                const bool own = local == 0 && seat->data().id == ownId();
                // The three cards step 15 units away from the seat: at x + 110, 125 and 140 on the
                // left, x + 140, 155 and 170 for the own seat, and x - 35, -50 and -65 on the
                // right.
                const float x = local >= kCoreFirstRightSeat
                                    ? seat->x() + kCoreDealRightX - kCoreDealStepX * float(card)
                                    : seat->x() + (own ? kCoreDealOwnX : kCoreDealLeftX) + kCoreDealStepX * float(card);
                auto flight = addChild<CardGame>(0);
                flight->setPivot(flight->cardWidth() / 2, flight->cardHeight() / 2);
                flight->setPosition(kDealFrom);
                flight->setScale(kCoreFlightScale);
                flight->setTouchable(false);
                ++flying_;
                // The flight time is in milliseconds and the tween takes seconds: 200 becomes 0.2.
                tween(*flight, double(kDealFlight) / 1000)
                    .moveTo(x, seat->y() + kCoreDealY)
                    .scale(own ? kCoreOwnCardScale : kCoreOtherCardScale)
                    .onComplete([this, local, card, weak = eng::WeakRef<eng::Node>(flight)] {
                        // The flying card is only a prop: it is removed on landing and the seat's
                        // own card appears in its place. The weak reference keeps the callback
                        // from holding the node alive.
                        if (auto node = weak.lock()) node->removeFromParent();
                        --flying_;
                        if (BaCayPlayerView* target = this->seat(local)) {
                            target->showCardPlayer();
                            target->showCardById(card);
                        }
                    });
            });
        }
    }
}

// ----------------------------------------------------------------- between hands

void BaCayCore::resetTable() {
    objPhaseCount.clear();
    botMenu_->setVisible(false);
    sliderChuong->setVisible(false);
    gaAllPlayer->setVisible(false);
    dialogChangeOwner->setVisible(false);
    titleWin_->setVisible(false);
    for (auto& [id, r] : arrPlayer) {
        // The room's record and the own player's flag are separate copies, so both are cleared.
        r.is_play = false;
        if (id == ownId()) mainData.player().is_play = false;
        if (BaCayPlayerView* seat = seatOfPlayer(id)) seat->hideAll();
    }
}

void BaCayCore::_latAll(const eng::Event& e) {
    nanBai->setVisible(false);
    // The cards come from the event, so the own seat shows them at once without waiting for the
    // server.
    if (BaCayPlayerView* own = seatOfPlayer(ownId())) own->setCardPlayer(SessionFields::cardList(e.view()["data"]));
}

} // namespace game
