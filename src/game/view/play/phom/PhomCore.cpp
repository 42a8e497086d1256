/*
 * Runs the table of a phom match: session objects from the server become cards, banners, scores
 * and buttons on the felt, and taps of the own player become play requests. updateScreen is the
 * hub, reached from onSession with animation and from onJoinSession as a rebuild without it. Its
 * steps compare the new session with what the table remembers (deckLen, playerTurn, cardDanh, the
 * groups already laid) and start flights only for the difference. arrCardGame is the own hand in
 * order, and the nodes on screen are made to follow it. Flights end in callbacks that hold weak
 * references, since a card can be gone before it lands. showResults closes the match and schedules
 * resetTable, which brings the shared state back for the next one.
 */
#include "game/view/play/phom/PhomCore.h"

#include "engine/core/Clock.h"
#include "engine/display/NodeTween.h"
#include "engine/display/Touch.h"
#include "game/Config/ConfigSoundName.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/ControlCard.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CardTableRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/model/RoomCurrency.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// Where the areas of a screen position lie on the felt. Rows of positions 0 and 1 fill from their
/// left end, those of 2 and 3 from their right end; meld groups stack upward from their bottom.
struct PhomSeatAreas {
    bool fromRight;
    float rowX; // the left end, or the right end when filled from the right
    float discardY, eatenY, handY;
    float meldX, meldBottom;
    eng::Rect score;
    eng::Point banner;
};
// The banners beside the own and the right seats keep clear of the melds that end on their lines:
// the left seat's, which rest just above the own avatar, and the right seat's own. A card's picture
// reaches a little past the end of its row.
constexpr float kPhomLeftMeldX = 200, kPhomRightMeldX = 935, kPhomBannerGap = 6;
// The x leaves room for the banner's whole width plus a gap of 6 before the left melds at 200, so
// the banner ends at 194.
constexpr eng::Point kPhomOwnBanner{kPhomLeftMeldX - PhomTitle::kWidth - kPhomBannerGap, 350},
    kPhomRightBanner{kPhomRightMeldX + kPhomBannerGap, 232};
// Indexed by screen position, as positionOf returns it; index 0 is the own seat. The values follow
// the field order of PhomSeatAreas, so a new field must be added to all four rows in the same
// place.
constexpr std::array<PhomSeatAreas, PhomCore::kSeats> kPhomAreas = {{
    {false, 400, 340, 268, 268, 600, 450, {30, 528, 162, 30}, kPhomOwnBanner},
    {false, 200, 128, 196, 264, kPhomLeftMeldX, 420, {24, 292, 162, 30}, {150, 56}},
    {true, 760, 96, 164, 164, 520, 250, {790, 152, 162, 30}, {622, 20}},
    {true, 935, 330, 398, 398, kPhomRightMeldX, 310, {943, 453, 162, 30}, kPhomRightBanner},
}};

// Size of a card at scale 1. Code that needs a drawn size multiplies by kFeltScale or kMeldScale.
constexpr float kPhomCardW = 65, kPhomCardH = 96.5f;
// Distances between the left edges of neighbouring cards, already in felt units: they are not
// scaled with the card. kPhomMeldRise is the vertical distance between two stacked meld groups.
constexpr float kPhomDiscardStep = 27, kPhomEatenStep = 30, kPhomHandRowStep = 25, kPhomMeldStep = 25,
                kPhomMeldRise = 35;
constexpr eng::Point kPhomPileAt{545, 240};
constexpr eng::Point kPhomToLanding{20, 15};
constexpr eng::Rect kPhomBar{3, 575, 1130, 60};
constexpr float kPhomBarGap = 8, kPhomAboveBar = 4;
constexpr float kPhomTouchSlop = 5;
constexpr float kPhomHangButtonLeft = 70, kPhomHangButtonUp = 35;
constexpr eng::Point kPhomCountDownAbovePile{566, 200};

struct PhomButtonLook {
    const char* up;
    const char* down;
    const char* disabled;
    const char* name;
};
// The order must match the values of PhomButton, because arrButtonPlay is filled by this index and
// read by the enum, and the clicks array in the constructor uses the same index. Moving one row
// alone would give a button another button's picture or action.
constexpr std::array<PhomButtonLook, 6> kPhomButtonLooks = {{
    {"PlayingBtnXepBai", "PlayingBtnXepBaiPress", "PlayingBtnXepBaiPress", "btnXepBai"},
    {"PlayingBtnBocBai", "PlayingBtnBocBaiPress", "PlayingBtnBocBaiDisable", "btnBocBai"},
    {"PlayingBtnHotPhom", "PlayingBtnHotPhomPress", "PlayingBtnAnBaiDisable", "btnAnBai"},
    {"PlayingBtnDanhBai", "PlayingBtnDanhBaiPress", "PlayingBtnDanhBaiDisable", "btnDanhBai"},
    {"PlayingBtnHaPhom", "PlayingBtnHaPhomPress", "PlayingBtnHaPhomDisable", "btnHaPhom"},
    {"PlayingBtnGuiBai", "PlayingBtnGuiBaiPress", "PlayingBtnGuiBaiDisable", "btnGuiBai"},
}};
// The buttons that send a request and are locked until an answer. XepBai is left out because it
// sorts locally and has its own timed lock in _clickXepBai.
constexpr std::array<PhomButton, 5> kPhomPlayButtons = {PhomButton::BocBai, PhomButton::AnBai, PhomButton::DanhBai,
                                                        PhomButton::HaPhom, PhomButton::GuiBai};
/// The play request of each button, by the callId of its reply.
constexpr std::array<std::pair<std::string_view, PhomButton>, 5> kPhomReplies = {{
    {"78", PhomButton::BocBai},
    {"79", PhomButton::AnBai},
    {"80", PhomButton::DanhBai},
    {"81", PhomButton::GuiBai},
    {"83", PhomButton::HaPhom},
}};

/// The cards of a group (or a row), the buttons among them skipped.
std::vector<CardPhom*> phomCardsIn(const eng::Node& node) {
    std::vector<CardPhom*> out;
    for (const auto& child : node.children())
        if (auto* card = dynamic_cast<CardPhom*>(child.get())) out.push_back(card);
    return out;
}

bool phomHoldsId(const eng::Node& group, const std::string& id) {
    for (CardPhom* card : phomCardsIn(group))
        if (card->getId() == id) return true;
    return false;
}

bool phomListed(const CardIds& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void phomSend(const std::string& request) { ClientToServer::getInstall().senData(request); }

} // namespace

// Builds the whole scene once; later code only fills, empties, shows or hides these nodes. The
// order of the addChild calls is the drawing order, so the areas lie under the seats, the hand
// above those, and the flight layer on top, where moving cards pass over everything.
PhomCore::PhomCore()
    : TableCore(TableTraits{.codes = {"phom", "phomSolo"}, .feltMotif = "PlayingPhomHoaVan", .resetOnLeave = true}) {
    eng::Node& layer = gameLayer();
    for (int p = 0; p < kSeats; ++p) {
        const PhomSeatAreas& a = kPhomAreas[std::size_t(p)];
        auto area = [&](float y) {
            auto node = layer.addChild<eng::Node>();
            node->setPosition(a.rowX, y);
            node->setTouchable(false);
            return node;
        };
        arrLayoutCardDanh[std::size_t(p)] = area(a.discardY);
        arrLayoutCardAn[std::size_t(p)] = area(a.eatenY);
        arrLayoutCardHand[std::size_t(p)] = area(a.handY);
        // Meld groups take the hang-target buttons, so the area takes touches.
        auto melds = layer.addChild<eng::Node>();
        melds->setPosition(a.meldX, a.meldBottom);
        arrLayoutHaPhom[std::size_t(p)] = melds;
    }
    cardDeck = layer.addChild<PhomDeckCard>();
    cardDeck->setPosition(kPhomPileAt);
    cardDeck->setVisible(false);
    countDown_ = layer.addChild<CountDownPlayer>();
    // The position is the top left corner, so half the size is taken off to centre the countdown
    // on the point 566, 200.
    countDown_->setPosition(kPhomCountDownAbovePile.x - countDown_->width() / 2,
                            kPhomCountDownAbovePile.y - countDown_->height() / 2);
    countDown_->setVisible(false);
    buildSeats([](int) -> eng::Ref<SeatView> { return eng::make<PhomPlayerView>(); });
    for (int p = 0; p < kSeats; ++p) {
        const PhomSeatAreas& a = kPhomAreas[std::size_t(p)];
        auto well = layer.addChild<eng::Image>(getTexture("PlayingPhomBgScore"));
        well->setPosition(a.score.x + (a.score.width - well->width()) / 2,
                          a.score.y + (a.score.height - well->height()) / 2);
        well->setTouchable(false);
        well->setVisible(false);
        scoreWell_[std::size_t(p)] = well;
        auto label = ThemeGame::promptFactoryLoginCenter(a.score.width, a.score.height);
        label->setPosition(a.score.x, a.score.y);
        label->setTouchable(false);
        layer.addChild(eng::Ref<eng::Node>(label));
        arrLabelScore[std::size_t(p)] = label;
        auto title = layer.addChild<PhomTitle>();
        title->setPosition(a.banner);
        title->setVisible(false);
        arrTitle[std::size_t(p)] = title;
    }
    // This node and flightLayer_ both stay at the origin of the game layer. A card's position in
    // the hand can therefore be used unchanged as the start or the end of a flight.
    layoutCardPlayer = layer.addChild<eng::Node>();
    layoutButtonPlay =
        layer.addChild<eng::LayoutGroup>(eng::Layout::row(kPhomBarGap).align(eng::Layout::End, eng::Layout::End));
    layoutButtonPlay->resize(kPhomBar.width, kPhomBar.height);
    layoutButtonPlay->setPosition(kPhomBar.x, kPhomBar.y);
    using Click = void (PhomCore::*)();
    constexpr std::array<Click, 6> clicks = {&PhomCore::_clickXepBai, &PhomCore::_clickBocBai,
                                             &PhomCore::_clickAnBai,  &PhomCore::_clickDanhBai,
                                             &PhomCore::_clickHaPhom, &PhomCore::_clickGuiBai};
    // One index picks the look, the handler and the slot in arrButtonPlay. The buttons are made
    // here but not yet placed in the bar; buildButtonPlayerTurn adds the ones that the phase
    // allows.
    for (std::size_t i = 0; i < arrButtonPlay.size(); ++i) {
        const PhomButtonLook& look = kPhomButtonLooks[i];
        auto b = eng::make<eng::Button>(eng::make<eng::Image>(getTexture(look.up)));
        b->setSkin(eng::ButtonState::Down, eng::make<eng::Image>(getTexture(look.down)));
        b->setSkin(eng::ButtonState::Disabled, eng::make<eng::Image>(getTexture(look.disabled)));
        b->setName(look.name);
        b->onTriggered([this, click = clicks[i]] {
            mainData.playSound(std::string(ConfigSoundName::SOUND_CLICK_BUTTON));
            (this->*click)();
        });
        arrButtonPlay[i] = b;
    }
    // The eat button stands on its own just above the bar's right end.
    eng::Button& eat = *arrButtonPlay[std::size_t(PhomButton::AnBai)];
    // It is a child of the layer and not of the bar, so emptying the bar does not hide it. Each
    // place that ends the chance to eat must call setVisible(false) on it, as resetTable and
    // updateScreen do.
    layer.addChild(eng::Ref<eng::Node>(&eat));
    eat.setPosition(kPhomBar.x + kPhomBar.width - eat.width(), kPhomBar.y - eat.height() - kPhomAboveBar);
    eat.setVisible(false);
    titleU_ = layer.addChild<eng::Image>(getTexture("PlayingPhomTitleU"));
    titleU_->setPosition((kDesignWidth - titleU_->width()) / 2, (kDesignHeight - titleU_->height()) / 2);
    titleU_->setTouchable(false);
    titleU_->setVisible(false);
    flightLayer_ = layer.addChild<eng::Node>();
    flightLayer_->setTouchable(false);
}

// A missing room falls to the second text, the same as a room whose code is not "phom".
std::string PhomCore::stakeName() const {
    const auto& room = mainData.currentRoomData;
    return ControllLanguage::getInstall().getData(room && room->game_code == "phom" ? "218" : "219");
}

PhomPlayerView* PhomCore::seatView(std::int64_t id) const { return dynamic_cast<PhomPlayerView*>(seatOf(id)); }

// Returns -1 for an id without a record. Callers test the result with validPosition before they
// index the area arrays.
int PhomCore::positionOf(std::int64_t id) const {
    auto it = arrPlayer.find(id);
    return it == arrPlayer.end() ? -1 : it->second.local;
}

// Makes a card that ignores touches, which suits the felt and the flights. A card meant for the
// own hand becomes touchable later, in setEventCard. An empty id is allowed and is used for the
// first card of each eaten row in markInPlay.
eng::Ref<CardPhom> PhomCore::faceCard(const std::string& id, float scale) const {
    auto card = eng::make<CardPhom>(2);
    card->setCard(id);
    card->setScale(scale);
    card->setTouchable(false);
    return card;
}

eng::Point PhomCore::landingPoint(int position) const {
    const eng::Point seat = seatPoint(position);
    return {seat.x + kPhomToLanding.x, seat.y + kPhomToLanding.y};
}

// The clock takes a reference to the tween, which keeps it alive after this method returns. The
// returned reference is meant for chaining moveTo, scale and onComplete at once, not for storing.
// The tween takes seconds, so 300 ms becomes 0.3.
eng::NodeTween& PhomCore::fly(eng::Node& node, eng::Millis ms) {
    auto tween = eng::make<eng::NodeTween>(node, double(ms) / 1000);
    eng::NodeTween& ref = *tween;
    eng::Context::current().clock().add(handGroup, eng::Ref<eng::Tween>(tween));
    return ref;
}

// Positions are relative to the row's own origin, which is its fixed end. With three cards and
// step 27, a left row gets x 0, 27, 54; a right row gets -w-54, -w-27, -w, so its last card ends
// at the origin and older ones move left as the row grows.
void PhomCore::layoutRow(int position, eng::Node& row, float step) const {
    const bool right = kPhomAreas[std::size_t(position)].fromRight;
    const auto& children = row.children();
    const float n = float(children.size());
    for (std::size_t j = 0; j < children.size(); ++j) {
        eng::Node& child = *children[j];
        child.setPosition(right ? -child.width() - step * (n - 1 - float(j)) : step * float(j), 0);
    }
}

void PhomCore::showBanner(int position, std::string_view name) {
    if (!validPosition(position)) return;
    PhomTitle& title = *arrTitle[std::size_t(position)];
    title.setVisible(true);
    title.setTitle(name);
}

// The well behind the text is shown only with a text, so passing "" clears both.
void PhomCore::setScore(int position, const std::string& text) {
    arrLabelScore[std::size_t(position)]->setText(text);
    scoreWell_[std::size_t(position)]->setVisible(!text.empty());
}

// ----------------------------------------------------------------- the flow of a match

void PhomCore::resetTable() {
    // A reset can come before the delayed one from showResults has run. Cancelling it here keeps
    // that timer from wiping the table of the match that follows.
    if (pendingReset_) eng::Context::current().clock().cancel(pendingReset_);
    pendingReset_ = 0;
    if (closeUnlock_) eng::Context::current().clock().cancel(closeUnlock_);
    closeUnlock_ = 0;
    // The timer that would have enabled the button again was just cancelled, so it has to be done
    // here.
    btnClose->setEnabled(true);
    cardDeck->setVisible(false);
    titleU_->setVisible(false);
    button(PhomButton::AnBai).setVisible(false);
    enablePlayButtons();
    // -1 means that no count has been seen yet. showDeck then takes the first count as it is,
    // instead of playing a draw for the difference.
    deckLen = -1;
    // 0 stands for nobody's turn; showTurn tests it before it stops the countdown of the player
    // before.
    playerTurn = 0;
    cardDanh = {};
    ktHaPhom = ktEndGame = ktDaChiaBai = ktAddCardIsPlay = false;
    objGuiBai.clear();
    mapPlayerIdToHungCards.clear();
    countDown_->setVisible(false);
    // Own cards still in flight are not in the hand any more after this, and their landing
    // callbacks remove them when they fail to find themselves in arrCardGame.
    emptyHand();
    layoutButtonPlay->removeChildren();
    for (int p = 0; p < kSeats; ++p) {
        for (auto* area : {arrLayoutCardDanh[std::size_t(p)].get(), arrLayoutCardAn[std::size_t(p)].get(),
                           arrLayoutHaPhom[std::size_t(p)].get(), arrLayoutCardHand[std::size_t(p)].get()})
            area->removeChildren();
        setScore(p, "");
        arrTitle[std::size_t(p)]->setVisible(false);
    }
    for (auto& [id, r] : arrPlayer) {
        r.is_play = false;
        if (PhomPlayerView* view = seatView(id)) {
            view->countDown->stopTimer();
            view->hideAll();
        }
    }
    mainData.player().is_play = false;
}

// Takes a live change: rebuild is false, so differences from the table are animated.
void PhomCore::onSession(SessionStep step, eng::JsonView data) {
    if (step != SessionStep::Change) return; // "about_to_start_game" changes nothing
    countDown_->setVisible(false);
    cardDeck->setVisible(true);
    updateScreen(PhomSession::read(data), false);
}

// Joining in the middle of a match: rebuild is true, so the hand, the discards and the eaten cards
// are laid at once, without flights.
void PhomCore::onJoinSession(eng::JsonView session) {
    cardDeck->setVisible(true);
    updateScreen(PhomSession::read(session), true);
}

void PhomCore::onRoomIsPlaying() { countDown_->setVisible(false); }

void PhomCore::onMessage(eng::JsonView message) {
    if (message["method"].str() == "PhomNotifyMoneyEatCard")
        buildPlayerChangeMoney(PhomEatPayment::read(message["data"]));
}

// Runs on success and on refusal alike, so a refused move leaves its button usable. The click
// handler disabled the button when it sent the request; the callId tells which one to free.
void PhomCore::onReply(const ReplyStatus& status, eng::JsonView) {
    for (const auto& [callId, b] : kPhomReplies)
        if (status.callId == callId) button(b).setEnabled(true);
    if (status.success || (status.callId != "31" && status.callId != "32")) return;
    // The mark went up or down with the press; a refusal puts it back as the flag stands.
    showOwnLeaveMark(ktLeaveRoom);
}

// The flag is read before the base handler runs, so the mark always becomes the opposite of what
// held at the press. It changes without waiting for the reply; onReply corrects it after a
// refusal. The button stays locked for kCloseLock to hold off a quick second press.
void PhomCore::onClosePressed() {
    const bool cancel = ktLeaveRoom;
    TableCore::onClosePressed();
    btnClose->setEnabled(false);
    closeUnlock_ = later(kCloseLock, [this] {
        closeUnlock_ = 0;
        btnClose->setEnabled(true);
    });
    showOwnLeaveMark(!cancel);
}

// The order of the steps matters. playDiscard needs the pile count of the session before, which
// showDeck overwrites. showDeck needs playerTurn from showTurn to know who drew or ate.
// showHungCards needs the groups that showCombos lays. showResults comes last, so that the final
// move is still shown.
void PhomCore::updateScreen(const PhomSession& s, bool rebuild) {
    button(PhomButton::AnBai).setVisible(false);
    enablePlayButtons();
    // Once results were shown, further sessions change nothing until resetTable clears the flag.
    if (ktEndGame) return;
    // Hang buttons left on the melds belong to an earlier choice of card, so they go when a
    // session says the turn is the own player's.
    if (s.turnPlayerId && *s.turnPlayerId == ownId())
        for (auto& area : arrLayoutHaPhom) removeHangButtons(*area);
    if (s.player_ids) markInPlay(*s.player_ids);
    // Hands arrive in more than one session, but the deal happens once per match. Both the flag
    // and the empty hand are tested, so a later session cannot deal over cards already held.
    if (s.mapPlayerIdToHand && !s.mapPlayerIdToHand->empty() && arrCardGame.empty() && !ktDaChiaBai) {
        ktDaChiaBai = true;
        if (rebuild) {
            if (const CardIds* own = PhomSession::cardsOf(*s.mapPlayerIdToHand, ownId())) layHandAtOnce(*own);
        } else {
            // The map may lack an entry for the own player. The deal to the others still plays,
            // and an empty list makes the own flying cards vanish on landing.
            const CardIds* own = PhomSession::cardsOf(*s.mapPlayerIdToHand, ownId());
            buildChiaBai(s.player_ids.value_or(std::vector<std::int64_t>{}), s.turnPlayerId.value_or(0),
                         own ? *own : CardIds{});
        }
    }
    if (rebuild) fillDiscards(s);
    // The discard is shown when the next player may draw or eat, and also with the results, since
    // the last discard can end the match. The two kinds of win named here are the exceptions,
    // where no discard is played.
    const bool discardShown =
        s.phase == "phase_draw_or_eat" || (s.results && !s.isSomeoneHas10FullCombos && !s.isNoDrawsWin);
    if (!rebuild && s.poppedCard && discardShown) playDiscard(s);
    showTurn(s);
    if (rebuild) placeEaten(s);
    if (s.mapPlayerIdToShowedCombos) showCombos(s);
    if (!s.clientShowedCombos.empty()) showClientCombos(s);
    if (s.deckLen) showDeck(s, rebuild);
    if (!rebuild && s.mapPlayerIdToHungCards) showHungCards(s);
    if (s.results && !s.results->empty()) showResults(s);
    // showResults may just have set the flag. The bar is emptied and no new one is scheduled.
    if (ktEndGame) {
        layoutButtonPlay->removeChildren();
        return;
    }
    // Every pending bar runs when due and draws the bar of its own session object.
    later(kBarDelay, [this, phase = s.phase, shown = s.mapPlayerIdToShowedCombos.value_or(PhomShownCombos{}),
                      client = s.clientShowedCombos] { buildButtonPlayerTurn(phase, shown, client); });
}

// Marks the players on every session, but adds the first card of the eaten rows once per match,
// guarded by ktAddCardIsPlay. Without the guard each session would lengthen the rows.
void PhomCore::markInPlay(const std::vector<std::int64_t>& ids) {
    countPlayerPlay = int(ids.size());
    for (std::int64_t id : ids)
        if (PlayerRoom* r = record(id)) {
            r->is_play = true;
            if (id == ownId()) mainData.player().is_play = true;
        }
    if (ktAddCardIsPlay) return;
    ktAddCardIsPlay = true;
    for (std::int64_t id : ids) {
        const int p = positionOf(id);
        if (id == ownId() || !validPosition(p)) continue;
        // Each opponent's eaten row starts with one card that has an empty id. In a left row the
        // first eaten card therefore lands one step, 30, from the row's end.
        arrLayoutCardAn[std::size_t(p)]->addChild(faceCard("", kFeltScale));
        layoutRow(p, *arrLayoutCardAn[std::size_t(p)], kPhomEatenStep);
    }
}

// A changed id moves the countdown from the old seat to the new one; the same id only refreshes
// the time. Emptying the bar at the end of the own turn stops the old moves from staying clickable
// until the delayed bar is built.
void PhomCore::showTurn(const PhomSession& s) {
    if (!s.turnPlayerId) return;
    const std::int64_t id = *s.turnPlayerId;
    if (id != playerTurn) {
        if (playerTurn != 0 && record(playerTurn)) {
            if (PhomPlayerView* view = seatView(playerTurn)) view->stopCountDown();
            if (playerTurn == ownId()) layoutButtonPlay->removeChildren();
        }
        playerTurn = id;
        if (PhomPlayerView* view = seatView(id)) view->setCountDown(kTurnSeconds, kTurnSeconds - s.turnRemainingTime);
    } else if (PhomPlayerView* view = seatView(id)) {
        // The second value is the time already used. The clamp keeps it between 0 and
        // kTurnSeconds, whatever remaining time the session gives.
        view->setCountDown(kTurnSeconds, kTurnSeconds - std::clamp(s.turnRemainingTime, 0.0, kTurnSeconds));
    }
}

// Tells eating from drawing by the pile. An eat leaves the count as it was and needs a discard on
// the table; a draw changes the count. With 20 remembered, a session with 19 plays a draw, and one
// with 20 and isEaten plays an eat. The caller must have checked that deckLen is set.
void PhomCore::showDeck(const PhomSession& s, bool rebuild) {
    const int count = *s.deckLen;
    cardDeck->setDeck(count);
    cardDeck->setVisible(count != 0);
    if (s.isEaten && count == deckLen && cardDanh.get() && record(playerTurn))
        playEat(s);
    else if (!rebuild && count != deckLen && deckLen != -1 && record(playerTurn))
        playDraw(s);
    // Stored last, because the tests above compare with the count before. Landing callbacks run
    // later and so read the new count.
    deckLen = count;
}

// ----------------------------------------------------------------- cards in motion

void PhomCore::layHandAtOnce(const CardIds& ids) {
    for (const auto& id : ids) {
        auto card = faceCard(id, 1);
        placeCard(*card, arrCardGame.size());
        layoutCardPlayer->addChild(eng::Ref<eng::Node>(card));
        arrCardGame.push_back(card);
    }
    setEventCard();
}

// Deals in rounds from the pile, starting with the player whose turn it is. Nine rounds go to
// everyone and a tenth only to the leader: with four players that makes 9 x 4 + 1 = 37 flights.
// The faces of the own cards are kept in arrCardId and set as each card lands.
void PhomCore::buildChiaBai(const std::vector<std::int64_t>& players, std::int64_t first, const CardIds& own) {
    arrCardId = own;
    std::vector<PlayerRoom*> order;
    // Ids without a record and repeated ids are skipped, so nobody is dealt to twice in one round.
    for (std::int64_t id : players)
        if (PlayerRoom* r = record(id); r && std::find(order.begin(), order.end(), r) == order.end())
            order.push_back(r);
    std::stable_sort(order.begin(), order.end(),
                     [](const PlayerRoom* a, const PlayerRoom* b) { return a->local < b->local; });
    auto lead = std::find_if(order.begin(), order.end(), [first](const PlayerRoom* r) { return r->id == first; });
    // Keeps the seating order but turns it so that the leader comes first: positions 0, 1, 2, 3
    // with the leader at 2 become 2, 3, 0, 1. If the leader is unknown, the order stays as sorted.
    if (lead != order.end()) std::rotate(order.begin(), lead, order.end());
    emptyHand();
    // Blocks sorting while cards are on their way. An own card's round number is also its place in
    // the fan and in arrCardId, and a sort in between would break that match.
    ktChiaBai = true;
    constexpr int kPasses = 10;
    int k = 0;
    for (int pass = 0; pass < kPasses; ++pass)
        for (std::size_t i = 0; i < order.size() && (pass < kPasses - 1 || i == 0); ++i) {
            const PlayerRoom& r = *order[i];
            auto card = eng::make<CardPhom>(2);
            card->setScale(kFeltScale);
            card->setPosition(kPhomPileAt);
            card->setTouchable(false);
            const bool mine = r.id == ownId();
            // The card joins the hand before it flies, so that its landing can tell from
            // arrCardGame whether the hand still exists.
            if (mine) arrCardGame.push_back(card);
            const int position = r.local;
            // k grows with every card over all rounds, so each flight starts one kDealStep after
            // the one before it.
            later(kDealStep * ++k, [this, card, mine, position, pass] {
                flightLayer_->addChild(eng::Ref<eng::Node>(card));
                const eng::Point to = mine ? eng::Point{kFanX + kFanStep * float(pass), kFanY} : landingPoint(position);
                fly(*card, kFlight)
                    .moveTo(to.x, to.y)
                    .scale(mine ? 1 : kFeltScale)
                    .onComplete([this, weak = eng::WeakRef<CardPhom>(card.get()), mine, pass] {
                        // The callback holds the card weakly; a card destroyed during the flight
                        // is simply passed over.
                        CardPhom* landed = weak.get();
                        if (!landed) return;
                        if (mine)
                            landDealtOwnCard(*landed, std::size_t(pass));
                        else
                            landed->removeFromParent();
                    });
            });
        }
}

// Turns a dealt card into a card of the hand: puts it under the hand node, gives it its face and,
// near the end of the deal, hands out touch handlers and frees sorting after a short wait.
void PhomCore::landDealtOwnCard(CardPhom& card, std::size_t pass) {
    auto it = std::find_if(arrCardGame.begin(), arrCardGame.end(), [&](const auto& c) { return c.get() == &card; });
    if (it == arrCardGame.end()) return card.removeFromParent(); // the hand went meanwhile
    auto settle = [this] {
        setEventCard();
        later(kHandSettle, [this] { ktChiaBai = false; });
    };
    // The leader gets a tenth card. If the own list is shorter, say nine ids and pass 9, that card
    // has no face to show and leaves both the hand and the screen.
    if (pass >= arrCardId.size()) {
        arrCardGame.erase(it);
        card.removeFromParent();
        return settle();
    }
    // The index is limited to the number of children, since cards of earlier rounds may not be in
    // the node yet.
    layoutCardPlayer->addChildAt(eng::Ref<eng::Node>(&card), std::min(int(pass), layoutCardPlayer->numChildren()));
    card.setCard(arrCardId[pass]);
    if (layoutCardPlayer->numChildren() + 1 == int(arrCardId.size())) settle();
}

// Used on a rebuild. Every discard but a player's last is darkened, the same look that
// TweenCardDanhComplete gives to older cards.
void PhomCore::fillDiscards(const PhomSession& s) {
    for (const auto& [id, cards] : s.mapPlayerIdToPoppedCards) {
        const int p = positionOf(id);
        if (!validPosition(p)) continue;
        eng::Node& row = *arrLayoutCardDanh[std::size_t(p)];
        for (std::size_t i = 0; i < cards.size(); ++i) {
            auto card = row.addChild(faceCard(cards[i], kFeltScale));
            if (i + 1 < cards.size()) static_cast<CardPhom&>(*card).showEffectDark();
            // Remembers the card now open to the next player. Without it playEat would have
            // nothing to lift, and showDeck would not play the eat.
            if (s.poppedCard && !s.poppedCard->empty() && cards[i] == *s.poppedCard)
                cardDanh = eng::WeakRef<CardPhom>(static_cast<CardPhom*>(card.get()));
        }
        layoutRow(p, row, kPhomDiscardStep);
    }
}

// The session names the card but not who threw it, so the owner is found by looking for the card
// in each player's discard list. If no list has it, nothing is played.
void PhomCore::playDiscard(const PhomSession& s) {
    std::int64_t discarder = 0;
    for (const auto& [id, cards] : s.mapPlayerIdToPoppedCards)
        if (phomListed(cards, *s.poppedCard)) {
            discarder = id;
            break;
        }
    if (!discarder || !record(discarder)) return;
    // The pile count is still that of the session object before; none yet passes.
    if (deckLen < countPlayerPlay + 1 && deckLen != 0) showBanner(positionOf(discarder), PhomTitle::CHOTHA);
    buildDanhBaiPlayer(discarder, *s.poppedCard);
}

// Flies the discard from the hand or the seat to the end of its row. The card enters the row only
// on landing, so the row's child count still gives the free place.
void PhomCore::buildDanhBaiPlayer(std::int64_t discarder, const std::string& id) {
    const int p = positionOf(discarder);
    if (!validPosition(p)) return;
    auto card = faceCard(id, kFeltScale);
    // Set before the flight, so the card can be eaten while it is still moving; playEat starts
    // from wherever it is then.
    cardDanh = eng::WeakRef<CardPhom>(card.get());
    eng::Point from = landingPoint(p);
    if (discarder == ownId()) {
        auto it = std::find_if(arrCardGame.begin(), arrCardGame.end(), [&](const auto& c) { return c->getId() == id; });
        // The place has to be read before takeOutOfHand, which removes the card and closes the gap
        // in the fan.
        if (it != arrCardGame.end()) from = (*it)->position();
        takeOutOfHand(id, true);
    } else if (SeatView* view = seatOf(discarder)) {
        from = view->position();
    }
    card->setPosition(from);
    flightLayer_->addChild(eng::Ref<eng::Node>(card));
    eng::Node& row = *arrLayoutCardDanh[std::size_t(p)];
    const float w = kPhomCardW * kFeltScale;
    // A right row always takes the new card at its fixed end, and the older ones shift on landing.
    // A left row appends: with three cards and x 400, the target is 400 + 27 x 3 = 481.
    const eng::Point to = kPhomAreas[std::size_t(p)].fromRight
                              ? eng::Point{row.x() - w, row.y()}
                              : eng::Point{row.x() + kPhomDiscardStep * float(row.numChildren()), row.y()};
    fly(*card, kFlight).moveTo(to.x, to.y).onComplete([this, weak = eng::WeakRef<CardPhom>(card.get()), p] {
        if (CardPhom* landed = weak.get()) TweenCardDanhComplete(*landed, p);
    });
}

void PhomCore::TweenCardDanhComplete(CardPhom& card, int position) {
    eng::Node& row = *arrLayoutCardDanh[std::size_t(position)];
    // Runs before the new card is added, so only the cards already in the row are darkened and the
    // newest stays bright. After the results the new one is darkened too.
    for (CardPhom* older : phomCardsIn(row)) older->showEffectDark();
    if (ktEndGame) card.showEffectDark();
    row.addChild(eng::Ref<eng::Node>(&card));
    layoutRow(position, row, kPhomDiscardStep);
}

// On a rebuild the own eaten cards are already in the hand and only need their light, while those
// of the others are laid in the row beside their seat. This has to follow layHandAtOnce, or there
// would be no own cards to mark.
void PhomCore::placeEaten(const PhomSession& s) {
    for (const auto& [id, cards] : s.mapPlayerIdToLocks) {
        const int p = positionOf(id);
        if (!validPosition(p)) continue;
        for (const auto& cardId : cards) {
            if (id == ownId()) {
                for (const auto& c : arrCardGame)
                    if (c->getId() == cardId) c->showEffectLight();
            } else {
                arrLayoutCardAn[std::size_t(p)]->addChild(faceCard(cardId, kFeltScale));
            }
        }
        layoutRow(p, *arrLayoutCardAn[std::size_t(p)], kPhomEatenStep);
    }
}

// Relies on showDeck having checked that cardDanh still points to a card and that playerTurn has a
// record. The discard is replaced by a new card at the same spot on the flight layer.
void PhomCore::playEat(const PhomSession&) {
    CardPhom* discard = cardDanh.get();
    const std::int64_t eater = playerTurn;
    const int p = positionOf(eater);
    // A copy is taken because the discard may be destroyed a few lines below, while the id is
    // still needed by the landing callback.
    const std::string id = discard->getId();
    auto card = faceCard(id, kFeltScale);
    // The conversion goes through the discard's parents, so it has to happen before the card is
    // removed from them.
    card->setPosition(eng::Node::convert({0, 0}, discard, flightLayer_.get()));
    discard->removeFromParent();
    cardDanh = {};
    // With four in play the banner shows when four cards or fewer are left in the pile.
    if (deckLen < countPlayerPlay + 1) showBanner(p, PhomTitle::ANCHOT);
    flightLayer_->addChild(eng::Ref<eng::Node>(card));
    eng::Point to;
    float scale = kFeltScale;
    if (eater == ownId()) {
        arrCardGame.push_back(card);
        ktChiaBai = true;
        // The card was just pushed, so size() - 1 is its own place at the end of the fan.
        to = {kFanX + kFanStep * float(arrCardGame.size() - 1), kFanY};
        scale = 1;
    } else if (validPosition(p)) {
        eng::Node& row = *arrLayoutCardAn[std::size_t(p)];
        to = kPhomAreas[std::size_t(p)].fromRight
                 ? eng::Point{row.x() - kPhomCardW * kFeltScale, row.y()}
                 : eng::Point{row.x() + kPhomEatenStep * float(row.numChildren()), row.y()};
    }
    fly(*card, kFlight)
        .moveTo(to.x, to.y)
        .scale(scale)
        .onComplete([this, weak = eng::WeakRef<CardPhom>(card.get()), eater, id] {
            if (CardPhom* landed = weak.get()) TweenCardComplete(*landed, eater, id, true);
        });
}

// Flies a card from the pile to the own fan or to the drawer's seat. An own card joins arrCardGame
// at once, but its face is set only on landing, from the id copied into the callback.
void PhomCore::playDraw(const PhomSession& s) {
    const std::int64_t drawer = playerTurn;
    const int p = positionOf(drawer);
    auto card = eng::make<CardPhom>(2);
    card->setScale(kFeltScale);
    card->setPosition(kPhomPileAt);
    card->setTouchable(false);
    const bool mine = drawer == ownId();
    if (mine) arrCardGame.push_back(card);
    later(kDrawStart, [this, card, mine, p, drawer, id = s.drawnCard] {
        flightLayer_->addChild(eng::Ref<eng::Node>(card));
        eng::Point to = landingPoint(p);
        if (mine) {
            ktChiaBai = true;
            // The place is looked up when the flight starts and not when it is planned, because
            // the hand may have changed during the delay.
            auto it = std::find(arrCardGame.begin(), arrCardGame.end(), card);
            to = {kFanX + kFanStep * float(it - arrCardGame.begin()), kFanY};
        }
        fly(*card, kFlight)
            .moveTo(to.x, to.y)
            .scale(mine ? 1 : kFeltScale)
            .onComplete([this, weak = eng::WeakRef<CardPhom>(card.get()), drawer, id] {
                if (CardPhom* landed = weak.get()) TweenCardComplete(*landed, drawer, id, false);
            });
    });
}

// Ends a draw or an eat. An opponent's drawn card disappears at the seat and an eaten one joins
// the eaten row. An own card goes under the hand node at its place in arrCardGame, gets its face,
// and then sorting is allowed again.
void PhomCore::TweenCardComplete(CardPhom& card, std::int64_t player, const std::string& id, bool eatenCard) {
    if (player != ownId()) {
        const int p = positionOf(player);
        if (!eatenCard || !validPosition(p)) return card.removeFromParent();
        eng::Node& row = *arrLayoutCardAn[std::size_t(p)];
        row.addChild(eng::Ref<eng::Node>(&card));
        layoutRow(p, row, kPhomEatenStep);
        return;
    }
    auto it = std::find_if(arrCardGame.begin(), arrCardGame.end(), [&](const auto& c) { return c.get() == &card; });
    if (it == arrCardGame.end()) return card.removeFromParent(); // the hand went meanwhile
    const int place = int(it - arrCardGame.begin());
    layoutCardPlayer->addChildAt(eng::Ref<eng::Node>(&card), std::min(place, layoutCardPlayer->numChildren()));
    if (!id.empty()) {
        card.setCard(id);
        card.setIdx(place);
        if (eatenCard) card.showEffectLight();
        // Fewer cards left than players means that this was the player's last draw: with four in
        // play, a count of 3 or less. The melds are then raised ready to be laid down.
        if (deckLen < countPlayerPlay && playerTurn == ownId()) showCardHaPhom();
    }
    setEventCard();
    later(kHandSettle, [this] { ktChiaBai = false; });
}

// ----------------------------------------------------------------- melds, hangs and results

eng::Ref<eng::Node> PhomCore::buildMeldGroup(const PhomComboIds& ids, const PhomPlayerCards* hung) {
    auto group = eng::make<eng::Node>();
    for (std::size_t j = 0; j < ids.size(); ++j) {
        auto card = faceCard(ids[j], kMeldScale);
        card->setPosition(kPhomMeldStep * float(j), 0);
        group->addChild(eng::Ref<eng::Node>(card));
        if (hung)
            for (const auto& [hanger, list] : *hung)
                if (phomListed(list, ids[j])) {
                    card->showEffectGuiBaiPhom();
                    // Notes the hanger's list as already shown. showHungCards, which runs later in
                    // the same update, then does not fly cards that the rebuilt meld already
                    // contains.
                    mapPlayerIdToHungCards[hanger] = list;
                }
        takeOutOfHand(ids[j], false);
    }
    return group;
}

// Groups are inserted at index 0, so the last child is the oldest and gets the bottom place. The
// area's origin is its bottom edge, so y is negative: the oldest group at minus one card height,
// each newer one 35 higher.
void PhomCore::layoutMelds(int position) {
    eng::Node& area = *arrLayoutHaPhom[std::size_t(position)];
    const bool right = kPhomAreas[std::size_t(position)].fromRight;
    const float h = kPhomCardH * kMeldScale;
    // The newest group stands highest and behind the others, so that every group shows its ranks.
    const int n = area.numChildren();
    for (int i = 0; i < n; ++i) {
        eng::Node& group = *area.childAt(n - 1 - i);
        // The width runs from the first card's left edge to the last card's right edge; three
        // cards give 25 x 2 plus one scaled card. Buttons in the group are not counted.
        const float width = kPhomMeldStep * float(phomCardsIn(group).size() - 1) + kPhomCardW * kMeldScale;
        group.setPosition(right ? -width : 0, -h - kPhomMeldRise * float(i));
    }
}

void PhomCore::showCombos(const PhomSession& s) {
    for (const auto& [id, combos] : *s.mapPlayerIdToShowedCombos) {
        const int p = positionOf(id);
        if (!validPosition(p)) continue;
        eng::Node& area = *arrLayoutHaPhom[std::size_t(p)];
        // An equal number of groups is taken as already shown, which also keeps the melds that
        // showClientCombos laid. Any other number rebuilds the whole area.
        if (area.numChildren() == int(combos.size())) continue;
        area.removeChildren();
        arrLayoutCardAn[std::size_t(p)]->removeChildren();
        const PhomPlayerCards* hung = s.mapPlayerIdToHungCards ? &*s.mapPlayerIdToHungCards : nullptr;
        // Inserting at 0 reverses the order: combo c of n ends up as child n - 1 - c.
        // addHangButtons depends on this to find a group from its comboId.
        for (const auto& combo : combos) area.addChildAt(buildMeldGroup(combo, hung), 0);
        layoutMelds(p);
        if (id == ownId()) resetSortCard();
    }
}

// Shows the melds that the player on turn has just laid. If even one of the cards already lies in
// a group there, the whole list counts as shown, so a repeated session gives neither a second copy
// nor another banner.
void PhomCore::showClientCombos(const PhomSession& s) {
    const int p = positionOf(playerTurn);
    if (!validPosition(p)) return;
    eng::Node& area = *arrLayoutHaPhom[std::size_t(p)];
    for (const auto& combo : s.clientShowedCombos)
        for (const auto& id : combo)
            for (const auto& group : area.children())
                if (phomHoldsId(*group, id)) return;
    showBanner(p, PhomTitle::HABAI);
    arrLayoutCardAn[std::size_t(p)]->removeChildren();
    for (const auto& combo : s.clientShowedCombos) area.addChildAt(buildMeldGroup(combo, nullptr), 0);
    layoutMelds(p);
    if (playerTurn == ownId()) resetSortCard();
}

// The lists only grow, so a list no longer than the remembered one brings nothing new. Otherwise
// only the ids not yet known fly. With 1 known and 2 received, one card moves.
void PhomCore::showHungCards(const PhomSession& s) {
    const PhomShownCombos shown = s.mapPlayerIdToShowedCombos.value_or(PhomShownCombos{});
    for (const auto& [hanger, list] : *s.mapPlayerIdToHungCards) {
        CardIds& known = mapPlayerIdToHungCards[hanger];
        if (known.size() >= list.size()) continue;
        if (record(hanger) && seatOf(hanger))
            for (const auto& id : list)
                if (!phomListed(known, id)) buildGuiBai(hanger, id, shown);
        // Remembered even when the hanger has no seat, so the same cards are not tried again with
        // every session.
        known = list;
    }
}

// Finds the meld that now contains the hung card and flies the card to its end. The combo comes
// from the session; the node on the table is recognised by holding the combo's first card.
void PhomCore::buildGuiBai(std::int64_t hanger, const std::string& id, const PhomShownCombos& shown) {
    eng::Node* target = nullptr;
    int targetPosition = -1;
    for (const auto& [owner, combos] : shown) {
        const int p = positionOf(owner);
        if (!validPosition(p)) continue; // an owner who has gone is passed over
        for (const auto& combo : combos) {
            if (combo.empty() || !phomListed(combo, id)) continue;
            for (const auto& group : arrLayoutHaPhom[std::size_t(p)]->children())
                if (phomHoldsId(*group, combo.front())) {
                    target = group.get();
                    break;
                }
            if (target) break;
        }
        if (target) {
            targetPosition = p;
            break;
        }
    }
    if (!target) return;
    auto card = faceCard(id, kMeldScale);
    eng::Point from = landingPoint(positionOf(hanger));
    if (hanger == ownId()) {
        auto it = std::find_if(arrCardGame.begin(), arrCardGame.end(), [&](const auto& c) { return c->getId() == id; });
        if (it != arrCardGame.end()) from = (*it)->position();
        takeOutOfHand(id, true);
    } else if (SeatView* view = seatOf(hanger)) {
        from = view->position();
    }
    card->setPosition(from);
    flightLayer_->addChild(eng::Ref<eng::Node>(card));
    // The free place after the last card is given in the group's coordinates and then converted,
    // because the card flies on another layer.
    const eng::Point end =
        eng::Node::convert({kPhomMeldStep * float(phomCardsIn(*target).size()), 0}, target, flightLayer_.get());
    fly(*card, kFlight)
        .moveTo(end.x, end.y)
        .onComplete(
            [this, weak = eng::WeakRef<CardPhom>(card.get()), group = eng::WeakRef<eng::Node>(target), targetPosition] {
                CardPhom* landed = weak.get();
                eng::Node* into = group.get();
                if (!landed) return;
                // A group rebuilt or cleared meanwhile takes nothing.
                if (!into || into->parent() != arrLayoutHaPhom[std::size_t(targetPosition)].get())
                    return landed->removeFromParent();
                TweenCardGuiBaiComplete(*landed, *into, targetPosition);
            });
}

void PhomCore::TweenCardGuiBaiComplete(CardPhom& card, eng::Node& group, int position) {
    // The place and the index both use the number of cards before the new one is added: with three
    // cards, x is 75 and the index is 3. Reading the count after addChildAt would shift the card
    // one step too far.
    card.setPosition(kPhomMeldStep * float(phomCardsIn(group).size()), 0);
    // After the group's last card, under any hang-target buttons.
    group.addChildAt(eng::Ref<eng::Node>(&card), int(phomCardsIn(group).size()));
    card.showEffectGuiBaiPhom();
    layoutMelds(position);
}

// Ends the match on screen: stops the turn, writes the final balances, opens the hands, counts the
// points and plans the reset. The flag is set first, which also makes a bar still waiting on its
// timer come to nothing.
void PhomCore::showResults(const PhomSession& s) {
    ktEndGame = true;
    if (PhomPlayerView* view = seatView(playerTurn)) view->stopCountDown();
    const bool full = s.isSomeoneHas9FullCombos || s.isSomeoneHas10FullCombos;
    if (full) {
        titleU_->setVisible(true);
        later(kTitleUShown, [this] { titleU_->setVisible(false); });
    }
    pendingReset_ = later(kResetDelay, [this] {
        // Cleared before the call, because this timer is already running and resetTable would
        // otherwise try to cancel it.
        pendingReset_ = 0;
        resetTable();
    });
    const std::string cur = currency();
    for (const PhomResult& result : *s.results) {
        PlayerRoom* r = record(result.id);
        if (!r) continue;
        // The result carries the final balance, so it replaces the old one. An eat payment, in
        // contrast, moves the balance by an amount in buildPlayerChangeMoney.
        roomBalance(*r, cur) = result.FinishedMoney;
        if (PhomPlayerView* view = seatView(result.id)) {
            view->setMoneyPlayer(result.FinishedMoney);
            if (result.EndMatchWinningMoney != 0) view->setMoneyWin(result.EndMatchWinningMoney);
        }
    }
    if (s.mapPlayerIdToHand) {
        std::int64_t winner = 0;
        // An instant win lists its melds without an owner. The owner is the player whose hand
        // contains the first card of the first meld; winner stays 0 when there are fewer than two
        // melds.
        if (s.instantWinHand.size() > 1 && !s.instantWinHand.front().empty())
            for (const auto& [id, cards] : *s.mapPlayerIdToHand)
                if (phomListed(cards, s.instantWinHand.front().front())) {
                    winner = id;
                    break;
                }
        // Not a structured binding: the counting lambda below could not capture one everywhere.
        for (const auto& entry : *s.mapPlayerIdToHand) {
            const std::int64_t id = entry.first;
            const CardIds& cards = entry.second;
            const int p = positionOf(id);
            if (!validPosition(p)) continue;
            for (CardPhom* c : phomCardsIn(*arrLayoutCardDanh[std::size_t(p)])) c->showEffectDark();
            for (const auto& group : arrLayoutHaPhom[std::size_t(p)]->children())
                for (CardPhom* c : phomCardsIn(*group)) c->showEffectDark();
            // Both stay 0 for an instant winner, whose cards are laid as melds and not counted, so
            // that player gets neither the banner nor a score.
            int points = 0, count = 0;
            auto countCards = [&, &hand = cards] {
                for (const auto& cardId : hand) {
                    points += PlayingLogic::convertTypeCardPhom(cardId).value;
                    ++count;
                }
            };
            eng::Node& area = *arrLayoutHaPhom[std::size_t(p)];
            if (id == winner) {
                for (const auto& combo : s.instantWinHand) area.addChildAt(buildMeldGroup(combo, nullptr), 0);
                layoutMelds(p);
                // buildMeldGroup has already taken out the melded cards; this clears whatever is
                // left in the own hand.
                if (id == ownId()) emptyHand();
            } else if (id == ownId()) {
                countCards();
            } else {
                auto row = eng::make<eng::Node>();
                for (std::size_t i = 0; i < cards.size(); ++i) {
                    auto card = row->addChild(faceCard(cards[i], kFeltScale));
                    card->setX(kPhomHandRowStep * float(i));
                }
                arrLayoutCardHand[std::size_t(p)]->addChild(row);
                // The open hand is one child of its area, so step 0 has no effect and layoutRow
                // only moves it as a whole: to 0 on the left, or to minus its full width on the
                // right.
                layoutRow(p, *arrLayoutCardHand[std::size_t(p)], 0);
                countCards();
            }
            // Nine cards still in the hand mean that no meld was laid. A win by full combos shows
            // neither this banner nor any points.
            if (count == 9 && !full) showBanner(p, PhomTitle::MOM);
            setScore(p, !full && points > 0 ? std::to_string(points) + " Điểm" : "");
        }
    }
    layoutButtonPlay->removeChildren();
}

// Applies a payment made during the match. roomBalance gives a reference into the player's record,
// so the assignment updates the stored balance, and the seat then shows both the change and the
// new total.
void PhomCore::buildPlayerChangeMoney(const PhomEatPayment& pay) {
    const std::string cur = currency();
    for (const auto& [id, amount] : pay.amounts) {
        PlayerRoom* r = record(id);
        if (!r) continue;
        std::int64_t& balance = roomBalance(*r, cur);
        balance = movedBalance(balance, amount);
        if (PhomPlayerView* view = seatView(id)) {
            view->setMoneyWin(amount);
            view->setMoneyPlayer(balance);
        }
    }
}

// ----------------------------------------------------------------- the own hand and the bar

void PhomCore::placeCard(CardPhom& card, std::size_t place) const {
    card.setPosition(kFanX + kFanStep * float(place), card.ktAtt ? kFanY - kRaise : kFanY);
}

// Makes the screen follow arrCardGame: index, place in the fan, parent and drawing order. It must
// run after each change of the hand's order or content. A raised card stays raised, because
// placeCard looks at ktAtt.
void PhomCore::resetSortCard() {
    for (std::size_t i = 0; i < arrCardGame.size(); ++i) {
        CardPhom& card = *arrCardGame[i];
        card.setIdx(int(i));
        placeCard(card, i);
        if (card.parent() != layoutCardPlayer.get()) layoutCardPlayer->addChild(eng::Ref<eng::Node>(&card));
        layoutCardPlayer->setChildIndex(&card, std::min(int(i), layoutCardPlayer->numChildren() - 1));
    }
}

// Lowers every card as well as laying the fan out again, so a selection made before a card left
// the hand does not carry over to the next move.
void PhomCore::ReBuildCard() {
    for (const auto& card : arrCardGame) card->ktAtt = card->ktChoose = card->ktClick = card->ktMove = false;
    resetSortCard();
}

// Makes the hand playable and can be called repeatedly. withHandler_ remembers which cards have a
// handler; without that check a second call would register another one, and one tap would raise
// and lower the card.
void PhomCore::setEventCard() {
    for (std::size_t i = 0; i < arrCardGame.size(); ++i) {
        CardPhom& card = *arrCardGame[i];
        card.setIdx(int(i));
        card.setTouchable(true);
        // A card keeps its one handler for its life.
        if (std::any_of(withHandler_.begin(), withHandler_.end(), [&](const auto& w) { return w.get() == &card; }))
            continue;
        withHandler_.push_back(eng::WeakRef<CardPhom>(&card));
        card.onTouch([this, target = &card](const eng::Touch& t) { _touchCardEvent(*target, t); });
    }
    resetSortCard();
}

// With relay false the fan keeps its gap, which lets buildMeldGroup remove several cards before
// one layout. With relay true the rest closes up at once and is lowered. An unknown id changes
// nothing.
void PhomCore::takeOutOfHand(const std::string& id, bool relay) {
    auto it = std::find_if(arrCardGame.begin(), arrCardGame.end(), [&](const auto& c) { return c->getId() == id; });
    if (it == arrCardGame.end()) return;
    (*it)->removeFromParent();
    arrCardGame.erase(it);
    if (relay) ReBuildCard();
}

void PhomCore::emptyHand() {
    arrCardGame.clear();
    // Drops the entries of cards that no longer exist, so the list does not grow from match to
    // match.
    std::erase_if(withHandler_, [](const auto& w) { return !w.get(); });
    layoutCardPlayer->removeChildren();
}

// Entry i describes arrCardGame[i]. The places returned by the ControlCard methods are indexes
// into this list, so the hand must not change between taking it and using them.
PhomMelds::Hand PhomCore::handCards() const {
    PhomMelds::Hand out;
    for (const auto& card : arrCardGame) out.push_back(PhomCard{card->face(), card->ktStealCard});
    return out;
}

// Tells a tap from a drag. A tap raises or lowers the card when the finger lifts; moving more than
// 5 units along either axis, or a cancelled touch, leaves it as it was.
void PhomCore::_touchCardEvent(CardPhom& card, const eng::Touch& touch) {
    switch (touch.phase) {
    case eng::TouchPhase::Began:
        card.ktClick = true;
        ktMove = false;
        break;
    case eng::TouchPhase::Moved: {
        const eng::Point start = eng::Node::convert(touch.startGlobal, nullptr, this);
        const eng::Point now = touch.location(this);
        if (std::fabs(now.x - start.x) > kPhomTouchSlop || std::fabs(now.y - start.y) > kPhomTouchSlop) ktMove = true;
        break;
    }
    case eng::TouchPhase::Ended:
        if (!ktMove && !touch.cancelled) {
            card.ktAtt = !card.ktAtt;
            card.setY(card.ktAtt ? kFanY - kRaise : kFanY);
            // Discarding needs a single card, so raising one lowers the rest. While melds are laid
            // or cards hung, ktHaPhom is true and several may stay raised.
            if (!ktHaPhom)
                for (const auto& other : arrCardGame)
                    if (other->getId() != card.getId()) {
                        other->ktAtt = false;
                        other->setY(kFanY);
                    }
            auto entry = objGuiBai.find(card.getId());
            const auto raised =
                std::count_if(arrCardGame.begin(), arrCardGame.end(), [](const auto& c) { return c->ktAtt; });
            // A choice is offered only when the card fits more than one meld and exactly one card
            // is raised, since _touchGuiBai acts on the first raised card.
            if (entry != objGuiBai.end() && entry->second.size() > 1 && raised == 1) addHangButtons(entry->second);
        }
        card.ktClick = false;
        break;
    default:
        break;
    }
}

// Lists the buttons now in the bar, in their order there. The eat button never appears, as it
// stands outside the bar.
std::vector<PhomButton> PhomCore::bar() const {
    std::vector<PhomButton> out;
    for (const auto& child : layoutButtonPlay->children())
        for (std::size_t i = 0; i < arrButtonPlay.size(); ++i)
            if (child.get() == arrButtonPlay[i].get()) out.push_back(PhomButton(i));
    return out;
}

void PhomCore::enablePlayButtons() {
    for (PhomButton b : kPhomPlayButtons) button(b).setEnabled(true);
}

// Builds the bar for the phase and sets ktHaPhom, which decides how many cards a tap may leave
// raised. Off turn only sorting is offered. On turn an unknown phase leaves the bar empty, without
// even the sort button.
void PhomCore::buildButtonPlayerTurn(const std::string& phase, const PhomShownCombos& shown,
                                     const std::vector<PhomComboIds>& client) {
    layoutButtonPlay->removeChildren();
    // A bar that a session object had due when the results came would offer moves in a match that is over.
    if (!mainData.player().is_play || ktEndGame) return;
    auto add = [this](PhomButton b) { layoutButtonPlay->addChild(eng::Ref<eng::Node>(arrButtonPlay[std::size_t(b)])); };
    if (playerTurn != ownId()) {
        ktHaPhom = false;
        return add(PhomButton::XepBai);
    }
    if (phase == "phase_draw_or_eat") {
        ktHaPhom = false;
        add(PhomButton::BocBai);
        button(PhomButton::AnBai).setVisible(true);
    } else if (phase == "phase_pop") {
        ktHaPhom = false;
        add(PhomButton::DanhBai);
    } else if (phase == "phase_show") {
        ktHaPhom = true;
        add(PhomButton::HaPhom);
    } else if (phase == "phase_hang") {
        ktHaPhom = true;
        add(PhomButton::GuiBai);
    } else if (phase == "phase_show_hang_pop") {
        ktHaPhom = false;
        const bool meldsInHand = !ControlCard::getDeckToAutoDownCard(handCards()).empty();
        auto hung = mapPlayerIdToHungCards.find(ownId());
        // Laying melds is offered only while the hand still holds one and the player has not hung
        // a card yet.
        if (meldsInHand && (hung == mapPlayerIdToHungCards.end() || hung->second.empty())) {
            ktHaPhom = true;
            add(PhomButton::HaPhom);
        }
        // Area 0 is the own one. Hanging is possible only after own melds lie there, and objGuiBai
        // is filled here for the taps that follow.
        const bool shownMelds = arrLayoutHaPhom[0]->numChildren() > 0;
        if (shownMelds) {
            objGuiBai = ControlCard::checkGuiBaiPhom(handCards(), shown, client, ownId());
            if (!objGuiBai.empty()) add(PhomButton::GuiBai);
        }
        // A player who holds melds but has shown none gets no discard button: the bar then has
        // HaPhom and XepBai. Without melds, or after showing some, discarding is possible.
        if (shownMelds || !meldsInHand) add(PhomButton::DanhBai);
    } else {
        return;
    }
    add(PhomButton::XepBai);
}

// Raises the cards of the melds found in the hand, so the player can lay them with one press.
// _clickHaPhom sends whatever is raised at that moment.
void PhomCore::showCardHaPhom() {
    const PhomMelds::Hand cards = handCards();
    for (const auto& meld : ControlCard::getDeckToAutoDownCard(cards))
        for (std::size_t place : meld)
            for (const auto& card : arrCardGame)
                if (card->getId() == cards[place].face.id) {
                    card->ktAtt = true;
                    card->setY(kFanY - kRaise);
                }
}

// Puts a button on each meld that can take the raised card. Targets whose player has no valid
// position, or whose comboId is outside the groups on the table, are skipped.
void PhomCore::addHangButtons(const std::vector<PhomHangTarget>& targets) {
    for (const PhomHangTarget& target : targets) {
        const int p = positionOf(target.id);
        if (!validPosition(p)) continue;
        eng::Node& area = *arrLayoutHaPhom[std::size_t(p)];
        const int n = area.numChildren();
        if (target.comboId < 0 || target.comboId >= n) continue;
        // Children run from newest to oldest while comboId counts from the oldest: with three
        // groups, comboId 0 is child 2.
        eng::Node& group = *area.childAt(n - 1 - target.comboId);
        auto b = eng::make<eng::Button>(eng::make<eng::Image>(getTexture("PlayingBtnGuiPhom")));
        b->setName("guibai");
        const float width = kPhomMeldStep * float(phomCardsIn(group).size() - 1) + kPhomCardW * kMeldScale;
        b->setPosition(width - kPhomHangButtonLeft, kPhomCardH * kMeldScale - kPhomHangButtonUp);
        // The callback gets a plain pointer, because a counted reference held by the button's own
        // handler would keep the button alive for ever.
        eng::Button* raw = b.get();
        b->onTriggered([this, raw] { _touchGuiBai(*raw); });
        group.addChild(eng::Ref<eng::Node>(b));
    }
}

// The buttons are collected first and removed afterwards, since removing a child while looping
// over the same list would disturb the loop.
void PhomCore::removeHangButtons(eng::Node& area) {
    for (const auto& group : area.children()) {
        std::vector<eng::Node*> buttons;
        for (const auto& child : group->children())
            if (dynamic_cast<eng::Button*>(child.get())) buttons.push_back(child.get());
        for (eng::Node* b : buttons) b->removeFromParent();
    }
}

std::vector<eng::Button*> PhomCore::hangButtons() const {
    std::vector<eng::Button*> out;
    for (const auto& area : arrLayoutHaPhom)
        for (const auto& group : area->children())
            for (const auto& child : group->children())
                if (auto* b = dynamic_cast<eng::Button*>(child.get())) out.push_back(b);
    return out;
}

// Each press moves to the next of three sort orders, 0 to 1 to 2 and back to 0. While cards are
// being dealt, drawn or eaten the press only locks the button for a moment, and neither order nor
// hand changes.
void PhomCore::_clickXepBai() {
    eng::Button& sort = button(PhomButton::XepBai);
    sort.setEnabled(false);
    later(kSortLock, [this] { button(PhomButton::XepBai).setEnabled(true); });
    if (ktChiaBai) return;
    type = (type + 1) % 3;
    std::vector<eng::Ref<CardPhom>> sorted;
    // Copies the references in the new order. Each place has to come back exactly once, because a
    // card left out would drop out of the hand.
    for (std::size_t place : ControlCard::sortCardPhom(handCards(), type)) sorted.push_back(arrCardGame[place]);
    arrCardGame = std::move(sorted);
    resetSortCard();
}

// Locks the button and sends the request; no card moves yet. The draw is played when the next
// session shows a smaller pile, and the button is freed by the reply or by that session.
void PhomCore::_clickBocBai() {
    button(PhomButton::BocBai).setEnabled(false);
    phomSend(SendPhomDrawCard::begin());
}

void PhomCore::_clickAnBai() {
    button(PhomButton::AnBai).setEnabled(false);
    phomSend(SendPhomEatCard::begin());
}

// Sends the first raised card. With none raised it returns before the button is locked, since no
// reply would come to free it.
void PhomCore::_clickDanhBai() {
    auto it = std::find_if(arrCardGame.begin(), arrCardGame.end(), [](const auto& c) { return c->ktAtt; });
    if (it == arrCardGame.end()) return;
    button(PhomButton::DanhBai).setEnabled(false);
    phomSend(SendPhomPopCard::begin((*it)->getId()));
}

// Sends every raised card as one flat list, without saying which cards form which meld.
void PhomCore::_clickHaPhom() {
    CardIds raised;
    for (const auto& card : arrCardGame)
        if (card->ktAtt) raised.push_back(card->getId());
    if (raised.empty()) return;
    button(PhomButton::HaPhom).setEnabled(false);
    phomSend(SendPhomShowCombosByUser::begin(raised));
}

// Needs exactly one raised card. The two -1 values stand where _touchGuiBai puts a player id and a
// combo id, so this request names no target.
void PhomCore::_clickGuiBai() {
    CardIds raised;
    for (const auto& card : arrCardGame)
        if (card->ktAtt) raised.push_back(card->getId());
    if (raised.size() != 1) return;
    button(PhomButton::GuiBai).setEnabled(false);
    phomSend(SendPhomHangCard::begin(raised.front(), -1, -1));
}

// Sends the raised card together with the meld whose button was pressed. The meld is recognised by
// comparing the cards in the button's group with each target's comboCard.
void PhomCore::_touchGuiBai(eng::Button& hangButton) {
    auto raised = std::find_if(arrCardGame.begin(), arrCardGame.end(), [](const auto& c) { return c->ktAtt; });
    if (raised == arrCardGame.end()) return;
    auto entry = objGuiBai.find((*raised)->getId());
    if (entry == objGuiBai.end() || entry->second.empty()) return;
    CardIds group;
    if (eng::Node* holder = hangButton.parent())
        for (CardPhom* card : phomCardsIn(*holder)) group.push_back(card->getId());
    // The first target is the fallback when no comparison matches, so the request always names a
    // meld from objGuiBai.
    const PhomHangTarget* target = &entry->second.front();
    for (const PhomHangTarget& t : entry->second)
        if (PlayingLogic::compareTwoArrayNumber(group, t.comboCard)) {
            target = &t;
            break;
        }
    phomSend(SendPhomHangCard::begin((*raised)->getId(), target->id, target->comboId));
}

} // namespace game
