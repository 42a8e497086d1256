// Tiến Lên, four-player and two-player: from the lobby's stake to a seat among the others, the
// countdown, the deal, sorting and raising, a refused play that keeps the selection, plays and passes
// on the felt, the turn rings, the results and the next hand, a login during a hand that finds it
// again, and the leave registered with the close button that takes the player out after the hand.
#include "Tour.h"

#include "engine/ui/Button.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/lobby/ButtonTable.h"
#include "game/view/lobby/LobbyCore.h"
#include "game/view/lobby/ScreenLobby.h"
#include "game/view/play/tlmn/ScreenPlayTLMN.h"

#include <algorithm>

namespace tour {
namespace {

using game::TLMNButton;

constexpr std::int64_t kStake = 10'000;

game::TLMNCore* table() {
    auto* screen = dynamic_cast<game::ScreenPlayTLMN*>(game::ControllScreen::getInstall().currentScreen());
    return screen ? screen->tlmn() : nullptr;
}

bool shows(TLMNButton b) {
    game::TLMNCore* t = table();
    if (!t) return false;
    auto bar = t->buttons();
    return std::find(bar.begin(), bar.end(), b) != bar.end();
}

void press(Tour& t, TLMNButton b) {
    if (!shows(b)) return;
    eng::Node& button = table()->button(b);
    t.tap(button.localToGlobal({button.localBounds().width / 2, button.localBounds().height / 2}));
}

/// Taps the visible strip of the card at `index` of the hand.
void tapCard(Tour& t, std::size_t index) {
    game::TLMNCore* core = table();
    if (!core || index >= core->hand().size()) return;
    t.tap(core->hand()[index]->localToGlobal({22, 64}));
}

/// Comes to the table as a player does: the page's link opens the game's lobby after the login (the
/// four-player table has no home tile), and a tap on the stake sits down. The own hand of the first
/// deal is fixed so that the own seat leads with the three of spades.
void sitDown(Tour& t, const std::string& code) {
    auto& data = game::MainData::getInstall();
    data.nameScreenAfterLogin = code;
    t.login();
    t.wait(1'000);
    auto* lobby = dynamic_cast<game::ScreenLobby*>(game::ControllScreen::getInstall().currentScreen());
    t.expect(lobby && lobby->core(), "the link opens the game's lobby");
    if (!lobby || !lobby->core()) return;
    const auto& stakes = lobby->core()->stakes();
    auto stake = std::find_if(stakes.begin(), stakes.end(), [](const auto& b) { return b->getData().money == kStake; });
    t.expect(stake != stakes.end(), "the lobby offers the stake");
    if (stake == stakes.end()) return;
    t.tap(**stake);
    t.wait(300);
    const int seats = code == "tienlenSolo" ? 2 : 4;
    t.server().fixNextHand(code, data.player().localServer,
                           {"s 3", "d 4", "c 5", "h 5", "s 6", "d 10", "c j", "h q", "s k", "c a", "h a", "s 2", "h 2"},
                           seats);
    t.expect(table() != nullptr, "the stake opens the table");
    if (table()) t.expect(int(table()->players().size()) == seats, "the others are seated around");
}

/// Waits until a hand is under way and its deal is over.
void untilDealt(Tour& t) {
    for (int i = 0; i < 200 && table() && !(table()->playing() && !table()->dealing()); ++i) t.wait(100);
}

/// The first button inside a view, depth first.
eng::Button* firstButton(eng::Node& node) {
    for (const auto& child : node.children()) {
        if (auto* button = dynamic_cast<eng::Button*>(child.get())) return button;
        if (auto* inner = firstButton(*child)) return inner;
    }
    return nullptr;
}

/// Whether the own seat shows the mark of a registered leave.
bool leaveMarked() {
    game::TLMNCore* core = table();
    auto* own = core ? dynamic_cast<game::PlayerView*>(core->seatAt(0)) : nullptr;
    return own && own->plContent->leaveShown();
}

/// Plays the own turns as a cautious player would (the lowest card to lead, otherwise a pass) until
/// the hand ends; saves the felt once it holds a trick.
void playOut(Tour& t, const std::string& feltPicture) {
    bool savedFelt = false;
    for (int i = 0; i < 1200 && table() && table()->playing(); ++i) {
        if (shows(TLMNButton::Pass)) {
            press(t, TLMNButton::Pass);
        } else if (shows(TLMNButton::Play)) {
            tapCard(t, 0);
            press(t, TLMNButton::Play);
        }
        t.wait(500);
        if (!savedFelt && table() && table()->feltArea().numChildren() >= 2) {
            t.save(feltPicture);
            savedFelt = true;
        }
    }
}

void dealAndLead(Tour& t) {
    t.wait(1'500);
    if (table()) t.expect(table()->tableCountDown().visible(), "the countdown runs before the hand");
    t.save("countdown");
    t.wait(5'200);
    if (table()) t.expect(table()->dealing(), "the cards are being dealt");
    t.save("deal");
    t.wait(5'000);
    game::TLMNCore* core = table();
    if (!core) return;
    t.expect(core->hand().size() == 13, "thirteen cards in the own hand");
    t.expect(!core->dealing(), "the deal is over");
    t.expect(shows(TLMNButton::Play) && !shows(TLMNButton::Pass), "the leader may play but not pass");
}

RegisterStop tienlen({"tienlen",
                      {
                          [](Tour& t) {
                              t.start();
                              t.wait(2'000);
                              sitDown(t, "tienlen");
                          },
                          [](Tour& t) { dealAndLead(t); },
                          [](Tour& t) {
                              press(t, TLMNButton::Sort);
                              t.wait(100);
                              if (table()) t.expect(table()->sortType() == 1, "the first sort orders by value");
                              t.save("hand");
                          },
                          [](Tour& t) {
                              // The three of spades with the four of diamonds is no play: the server
                              // refuses it and both cards stay raised.
                              tapCard(t, 0);
                              tapCard(t, 1);
                              press(t, TLMNButton::Play);
                              t.wait(400);
                              game::TLMNCore* core = table();
                              if (!core || core->hand().size() < 2) return;
                              t.expect(core->hand().size() == 13 && core->hand()[0]->ktAtt && core->hand()[1]->ktAtt,
                                       "a refused play keeps the selection");
                              t.save("refused");
                          },
                          [](Tour& t) {
                              tapCard(t, 1);
                              press(t, TLMNButton::Play);
                              t.wait(100);
                              if (table()) t.expect(table()->hand().size() == 12, "the played card leaves the hand");
                              t.save("played");
                          },
                          [](Tour& t) {
                              playOut(t, "felt");
                              t.wait(700);
                              if (table()) t.expect(!table()->playing(), "the hand ends");
                              t.save("results");
                          },
                          [](Tour& t) {
                              t.wait(5'000);
                              t.expect(table() && table()->hand().empty(), "the table clears after 5 s");
                              untilDealt(t);
                              t.expect(table() && table()->hand().size() == 13, "the next hand is dealt");
                              t.save("next-hand");
                          },
                          [](Tour& t) {
                              // The link goes in the middle of the hand; the next login finds the
                              // table and the hand as they stand.
                              const std::size_t held = table() ? table()->hand().size() : 0;
                              for (auto link : t.server().links()) t.server().cut(link);
                              t.wait(500);
                              game::BaseScreen* lost = game::ControllDialog::getInstall().shown("notice");
                              t.expect(lost != nullptr, "the lost link is told");
                              if (eng::Button* ok = lost ? firstButton(*lost) : nullptr) t.tap(*ok);
                              t.wait(300);
                              t.login();
                              t.wait(500);
                              game::TLMNCore* core = table();
                              t.expect(core && core->playing(), "a login during the hand opens it again");
                              if (core) t.expect(core->hand().size() == held, "with the own cards as they were");
                              t.save("restored");
                          },
                          [](Tour& t) {
                              eng::Node* close = t.find("btnCloseTable");
                              t.expect(close != nullptr, "the table has its close button");
                              if (close) t.tap(*close);
                              t.wait(300);
                              t.expect(table() && table()->leaveRegistered() && leaveMarked(),
                                       "the close button marks the own seat");
                              t.save("leave-marked");
                          },
                          [](Tour& t) {
                              playOut(t, "felt-again");
                              t.wait(500);
                              t.expect(table() != nullptr, "the player stays for the results");
                              t.wait(5'000);
                              t.expect(table() == nullptr && dynamic_cast<game::ScreenLobby*>(
                                                                 game::ControllScreen::getInstall().currentScreen()),
                                       "the player leaves for the lobby after the hand");
                              t.save("left");
                          },
                      }});

RegisterStop tienlenSolo({"tienlenSolo",
                          {
                              [](Tour& t) {
                                  t.start();
                                  t.wait(2'000);
                                  sitDown(t, "tienlenSolo");
                              },
                              [](Tour& t) { dealAndLead(t); },
                              [](Tour& t) {
                                  tapCard(t, 0);
                                  press(t, TLMNButton::Play);
                                  t.wait(100);
                                  playOut(t, "felt");
                                  t.wait(700);
                                  if (table()) t.expect(!table()->playing(), "the hand ends");
                                  t.save("results");
                              },
                              [](Tour& t) {
                                  // The next deal gives the own seat the four twos, which win at once.
                                  const int own = game::MainData::getInstall().player().localServer;
                                  const eng::Json fourTwos = {"s 2", "c 2", "d 2", "h 2", "s 3",  "d 4", "c 5",
                                                              "h 6", "s 7", "d 8", "c 9", "h 10", "s j"};
                                  const eng::Json plain = {"c 3", "d 3",  "h 4", "s 5", "d 6", "c 7", "h 8",
                                                           "s 9", "d 10", "c j", "s k", "d a", "c a"};
                                  t.server().fixNextDeal(
                                      "tienlenSolo",
                                      {{"hands", own == 0 ? eng::Json{fourTwos, plain} : eng::Json{plain, fourTwos}}});
                                  for (int i = 0; i < 250 && table() && !table()->winTitle().visible(); ++i)
                                      t.wait(100);
                                  t.expect(table() && table()->winTitle().visible(), "an outright win shows its title");
                                  t.wait(600);
                                  t.save("instant-win");
                              },
                          }});

} // namespace
} // namespace tour
