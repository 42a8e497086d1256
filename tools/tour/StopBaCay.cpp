// Ba Cây: from the lobby's stake (the link of the web page leads there) to a seat among bots; three
// cards dealt round the table, the stake against the bank chosen with the slider, the group pot and
// a side bet offered, the link lost and the running hand found again at the login, the own cards
// squeezed open, the scores, the changes and the bank's title, the offer of the bank, and in the
// next hand the bank taken, its mark moving to the own seat.
#include "Tour.h"

#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
#include "game/view/play/bacay/ScreenPlayBaCay.h"

#include <array>
#include <functional>

// Its own namespace: the stops are compiled in batches, and each has its own `table()`.
namespace tour::bacay {
namespace {

constexpr std::size_t kStakeIndex = 0;
constexpr eng::Millis kHand = 50'000;
/// The own balance at the table, in stakes: enough to hold the bank and to be let in at the lowest
/// stake again, and less than the richest bot is all but sure to bring.
constexpr std::int64_t kOwnStakes = 150;

game::BaCayCore* table() {
    auto* screen = dynamic_cast<game::ScreenPlayBaCay*>(game::ControllScreen::getInstall().currentScreen());
    return screen ? screen->bacay() : nullptr;
}

std::int64_t me() { return game::MainData::getInstall().player().player_id; }
bool holdsBank() { return game::MainData::getInstall().player().isOwner; }

/// Whether the own seat is there and shows what `shows` asks; a player whose link went has none.
bool ownSeatShows(const std::function<bool(game::BaCayPlayerView&)>& shows) {
    game::BaCayCore* core = table();
    game::BaCayPlayerView* seat = core ? core->seatOfPlayer(me()) : nullptr;
    return seat && shows(*seat);
}

bool waitFor(Tour& t, const std::function<bool(game::BaCayCore&)>& holds, eng::Millis ms) {
    return waitForTable(t, table, holds, ms);
}

bool waitForPhase(Tour& t, std::string_view phase, eng::Millis ms) {
    return waitFor(
        t, [phase](game::BaCayCore& c) { return c.phase() == phase; }, ms);
}

void sitDown(Tour& t) {
    game::ControllScreen::getInstall().changeScreenWithGameCode("bacay2");
    t.wait(500);
    if (!tapLobbyStake(t, kStakeIndex)) return;
    t.wait(500);
    game::BaCayCore* core = table();
    t.expect(core != nullptr, "a stake opens the table");
    if (!core) return;
    t.expect(core->players().size() >= 2, "bots sit with the player");
    t.expect(core->seatOfPlayer(me()) == core->seat(0), "the own seat is at the bottom");
}

void enterFromLobby(Tour& t) {
    t.start();
    t.wait(2'500);
    t.login();
    t.wait(1'000);
    sitDown(t);
    // The richest seat takes a bank that nobody holds, and the ready account outweighs every bot: the
    // player comes with enough to hold the bank later but less than the bots, so that the first hands
    // are played against a bot's bank.
    if (table() && game::MainData::getInstall().currentRoomData) {
        if (standin::Account* account = t.server().accounts().byId(me())) {
            account->money = kOwnStakes * game::MainData::getInstall().currentRoomData->requirement;
            t.server().notifyPlayer(me());
            t.wait(200);
        }
    }
    t.save("seated");
}

void deal(Tour& t) {
    const bool dealt = waitForPhase(t, "PHASE_1_START", 12'000);
    t.expect(dealt, "a hand starts");
    t.wait(400);
    t.save("dealing");
    t.wait(2'400);
    game::BaCayCore* core = table();
    if (!core) return;
    t.expect(core->flying() == 0, "every card has landed");
    t.expect(ownSeatShows([](game::BaCayPlayerView& s) { return s.fan().card(2).visible(); }),
             "three cards lie at the own seat");
}

void stake(Tour& t) {
    const bool phase = waitForPhase(t, "PHASE_2_MANDATORY_BET", 5'000);
    t.expect(phase, "the stakes against the bank come");
    t.wait(300);
    game::BaCayCore* core = table();
    if (!core || holdsBank()) return;
    auto& slider = core->stakeSlider();
    t.expect(slider.visible(), "the slider offers the stake");
    eng::Button& thumb = slider.slider().thumb();
    const eng::Point from = thumb.localToGlobal({thumb.boxWidth() / 2, thumb.boxHeight() / 2});
    t.drag(from, {from.x, from.y - 120});
    t.wait(200);
    if (!table()) return;
    t.expect(table()->stakeSlider().amount() > game::MainData::getInstall().currentRoomData->requirement,
             "the slider raises the stake");
    t.save("stake");
    t.tap(table()->stakeSlider().stakeButton());
    t.wait(600);
    if (!table()) return;
    t.expect(!table()->stakeSlider().visible(), "the accepted stake hides the slider");
    t.expect(ownSeatShows([](game::BaCayPlayerView& s) { return s.betPlate().visible(); }),
             "and stands on the own plate");
}

void groupBet(Tour& t) {
    const bool phase = waitForPhase(t, "PHASE_3_GROUP_BET", 10'000);
    t.expect(phase, "the group pot and side bets come");
    t.wait(300);
    game::BaCayCore* core = table();
    if (!core || holdsBank() || !core->botMenu().visible()) return;
    t.tap(core->botMenu().button(game::BaCayBotMenu::GopGa));
    for (const auto& [id, record] : core->players()) {
        auto* seat = core->seatOfPlayer(id);
        if (seat && seat->content().bienX1().visible() && seat->content().bienX1().enabled()) {
            t.tap(seat->content().bienX1());
            break;
        }
    }
    t.wait(800);
    if (!table()) return;
    t.expect(table()->groupPot().visible(), "the pot shows its members");
    t.expect(ownSeatShows([](game::BaCayPlayerView& s) { return s.content().ga().visible(); }),
             "the own seat joined it");
    t.save("group-bet");
}

void rejoin(Tour& t) {
    loseLinkAndLogIn(t);
    game::BaCayCore* core = table();
    t.expect(core != nullptr, "the login returns to the running hand");
    if (!core) return;
    t.expect(ownSeatShows([](game::BaCayPlayerView& s) { return s.fan().card(2).visible(); }),
             "the own cards are found again");
    t.save("rejoined");
}

void squeeze(Tour& t) {
    const bool open = waitFor(
        t, [](game::BaCayCore& c) { return c.squeeze().visible(); }, 15'000);
    t.expect(open, "the own cards open in the squeeze");
    if (!open) return;
    t.save("squeeze");
    t.drag(t.onStage({568, 320}), t.onStage({700, 330}));
    t.wait(200);
    if (!table()) return;
    t.save("squeeze-dragged");
    game::CardGame& top = table()->squeeze().card(2);
    t.tap(top);
    t.wait(200);
    if (!table()) return;
    t.expect(table()->squeeze().card(2).getId() != "0 0", "a tap turns the top card");
    t.save("squeeze-turned");
    t.tap(table()->squeeze().flipAll());
    t.wait(300);
    if (table()) t.expect(!table()->squeeze().visible(), "flipping all closes the squeeze");
}

void result(Tour& t) {
    const bool shown = waitForPhase(t, "PHASE_5_RESULT", 12'000);
    t.expect(shown, "the hand comes to its result");
    t.wait(600);
    game::BaCayCore* core = table();
    if (!core) return;
    t.expect(ownSeatShows([](game::BaCayPlayerView& s) { return s.fan().scorePlate().visible(); }),
             "the own score shows");
    t.expect(ownSeatShows([](game::BaCayPlayerView& s) { return s.content().moneyWin().visible(); }),
             "and the own change");
    t.save("result");
}

/// The button of the bank offer that answers yes: the last of the question's buttons.
eng::Button* offerYes(game::BaCayCore& core) {
    game::DialogConfirm& confirm = core.changeOwner().confirm();
    for (int i = confirm.numChildren() - 1; i >= 0; --i)
        if (auto* button = dynamic_cast<eng::Button*>(confirm.childAt(i))) return button;
    return nullptr;
}

void offer(Tour& t) {
    const bool phase = waitForPhase(t, "PHASE_6_CHANGE_OWNER", 8'000);
    t.expect(phase, "the bank is offered");
    t.wait(300);
    if (table() && table()->changeOwner().visible()) t.save("offer");
    // The player whose link went is let go when the hand is over.
    for (int i = 0; i < 200 && table(); ++i) t.wait(100);
    t.expect(table() == nullptr, "the hand over, the player is let go");
}

/// Deals the own seat three court cards in the next hand and every other seat small cards, so that
/// the own hand is the best and the bank is offered to it.
void dealTheBestHand(Tour& t, const game::BaCayCore& core) {
    const auto own = core.players().find(me());
    if (own == core.players().end()) return;
    eng::Json hands = eng::Json::array();
    constexpr std::array<const char*, 3> kSmallSuits = {"s", "c", "d"};
    int small = 0;
    for (int seat = 0; seat < 8; ++seat) {
        eng::Json cards = eng::Json::array();
        for (int c = 0; c < 3; ++c) {
            if (seat == own->second.localServer) {
                cards.push_back(std::string("h ") + (c == 0 ? "j" : c == 1 ? "q" : "k"));
            } else {
                cards.push_back(std::string(kSmallSuits[std::size_t(small % 3)]) + " " +
                                (small / 3 == 0 ? std::string("a") : std::to_string(small / 3 + 1)));
                ++small;
            }
        }
        hands.push_back(cards);
    }
    t.server().fixNextDeal("bacay2", {{"hands", hands}});
}

void nextHand(Tour& t) {
    t.wait(500);
    sitDown(t);
    if (game::BaCayCore* core = table(); core && !holdsBank()) dealTheBestHand(t, *core);
    const bool next = waitForPhase(t, "PHASE_2_MANDATORY_BET", kHand);
    t.expect(next, "the next hand starts");
    t.wait(500);
    t.save("next-hand");
}

void takeBank(Tour& t) {
    if (holdsBank()) return;
    const bool phase = waitForPhase(t, "PHASE_6_CHANGE_OWNER", kHand);
    t.expect(phase, "the hand comes to the offer of the bank");
    t.wait(300);
    game::BaCayCore* core = table();
    if (!core) return;
    t.expect(core->changeOwner().visible(), "the best hand is offered the bank");
    eng::Button* yes = core->changeOwner().visible() ? offerYes(*core) : nullptr;
    if (!yes) return;
    const auto& room = game::MainData::getInstall().currentRoomData;
    const std::int64_t before = room ? room->owner : 0;
    t.save("bank-offer");
    t.tap(*yes);
    t.wait(200);
    if (!table()) return;
    t.expect(!table()->changeOwner().visible(), "the answer closes the offer");
    const bool moved = waitFor(
        t,
        [](game::BaCayCore&) {
            return holdsBank() && ownSeatShows([](game::BaCayPlayerView& s) { return s.content().chuong().visible(); });
        },
        8'000);
    t.expect(moved, "the bank moves to the own seat");
    if (!moved) return;
    if (game::BaCayPlayerView* old = table()->seatOfPlayer(before))
        t.expect(!old->content().chuong().visible(), "and leaves the seat that held it");
    t.save("bank-moved");
    dealTheBestHand(t, *table());
    const bool next = waitForPhase(t, "PHASE_2_MANDATORY_BET", kHand);
    t.expect(next, "a hand starts with the own bank");
    t.wait(500);
    if (table()) t.expect(!table()->stakeSlider().visible(), "the bank stakes nothing against itself");
}

/// The own bank, dealt the best hand, beats every stake: the table names the bank's outcome.
void bankWinsAll(Tour& t) {
    if (!holdsBank()) return;
    const bool shown = waitForPhase(t, "PHASE_5_RESULT", kHand);
    t.expect(shown, "the hand with the own bank comes to its result");
    t.wait(600);
    if (!table()) return;
    t.expect(table()->titleWin().visible(), "the bank that beat every stake is named");
    t.save("bank-wins-all");
}

RegisterStop bacay({"bacay2",
                    {
                        [](Tour& t) { enterFromLobby(t); },
                        [](Tour& t) { deal(t); },
                        [](Tour& t) { stake(t); },
                        [](Tour& t) { groupBet(t); },
                        [](Tour& t) { rejoin(t); },
                        [](Tour& t) { squeeze(t); },
                        [](Tour& t) { result(t); },
                        [](Tour& t) { offer(t); },
                        [](Tour& t) { nextHand(t); },
                        [](Tour& t) { takeBank(t); },
                        [](Tour& t) { bankWinsAll(t); },
                    }});

} // namespace
} // namespace tour::bacay
