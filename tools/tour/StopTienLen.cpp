// Tiến Lên, four-player and two-player: from a stake to a seat among the others, the countdown, the
// deal, sorting and raising, a refused play that keeps the selection, plays and passes on the felt,
// the turn rings, the results and the next hand, and the leave registered with the close button.
#include "Tour.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/controller/server/sendDataServer/LobbyRequests.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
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

/// Asks for a seat as the lobby does and opens the table with the reply; the own hand of the first
/// deal is fixed so that the own seat leads with the three of spades.
void sitDown(Tour& t, const std::string& code) {
    auto& data = game::MainData::getInstall();
    game::GameData game;
    game.game_code = code;
    game.currency_type = "money";
    data.currentGameData = game;
    auto& link = game::ClientToServer::getInstall();
    link.addListener(eng::Context::current().instance<eng::Owner>(), game::ClientToServer::DATA,
                     [](const eng::Event& e) {
                         eng::JsonView m(e.data);
                         if (m.has("method") || m["callId"].str() != "72" || !m["success"].boolean()) return;
                         game::GetCurrentRoom::begin(m["data"]);
                         game::ControllScreen::getInstall().changeScreen(game::ConfigNameScreen::PLAYING, e.data);
                     });
    link.senData(game::SendJoinRequirement::begin(kStake));
    t.wait(300);
    eng::Json hands = eng::Json::array();
    const int seats = code == "tienlenSolo" ? 2 : 4;
    for (int s = 0; s < seats; ++s)
        hands.push_back(s == data.player().localServer ? eng::Json{"s 3", "d 4", "c 5", "h 5", "s 6", "d 10", "c j",
                                                                   "h q", "s k", "c a", "h a", "s 2", "h 2"}
                                                       : eng::Json::array());
    t.server().fixNextDeal(code, {{"hands", hands}});
    t.expect(table() != nullptr, "the table opens with the seat");
    if (table()) t.expect(int(table()->players().size()) == seats, "the others are seated around");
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
                              t.login();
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
                              if (table()) t.expect(table()->hand().empty(), "the table clears after 5 s");
                              eng::Node* close = t.find("btnCloseTable");
                              if (close) t.tap(close->localToGlobal({25, 25}));
                              t.wait(300);
                              if (table()) t.expect(table()->leaveRegistered(), "the close button registers the leave");
                              t.save("leaving");
                          },
                      }});

RegisterStop tienlenSolo({"tienlenSolo",
                          {
                              [](Tour& t) {
                                  t.start();
                                  t.wait(2'000);
                                  t.login();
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
                          }});

} // namespace
} // namespace tour
