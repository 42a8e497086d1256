// Phỏm, four-player and two-player: from a stake to a seat among the others, the deal of nine and
// ten cards, sorting with the melds first, draws, eats and discards on the felt, the melds laid down
// on the last turn and cards hung on them, the settlement with points and banners, the table
// cleared for the next match, a login during the match that finds it again, and the leave
// registered with the close button.
#include "Tour.h"

#include "engine/ui/Label.h"

#include "game/controller/logic/ControlCard.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
#include "game/view/play/phom/ScreenPlayPhom.h"

#include <algorithm>

// A named namespace, as the stops share unity batches.
namespace tour::phomstop {

using game::PhomButton;

constexpr std::int64_t kStake = 10'000;

game::PhomCore* table() {
    auto* screen = dynamic_cast<game::ScreenPlayPhom*>(game::ControllScreen::getInstall().currentScreen());
    return screen ? screen->phom() : nullptr;
}

bool shows(PhomButton b) {
    game::PhomCore* t = table();
    if (!t) return false;
    if (b == PhomButton::AnBai) return t->button(b).visible();
    auto bar = t->bar();
    return std::find(bar.begin(), bar.end(), b) != bar.end();
}

void press(Tour& t, PhomButton b) {
    if (!shows(b)) return;
    t.tap(table()->button(b));
}

/// Taps the visible strip of the card at `index` of the hand.
void tapCard(Tour& t, std::size_t index) {
    game::PhomCore* core = table();
    if (!core || index >= core->hand().size()) return;
    t.tap(core->hand()[index]->localToGlobal({20, 60}));
}

game::PhomMelds::Hand faces() {
    game::PhomMelds::Hand out;
    for (const auto& card : table()->hand()) out.push_back({card->face(), card->ktStealCard});
    return out;
}

/// The places of the hand that the lay-down choice would lay down.
std::vector<std::size_t> meldPlaces() {
    std::vector<std::size_t> out;
    for (const auto& meld : game::ControlCard::getDeckToAutoDownCard(faces()))
        out.insert(out.end(), meld.begin(), meld.end());
    return out;
}

/// Raises exactly the cards at `places` (in multi selection) or the one card (in single selection).
void raise(Tour& t, const std::vector<std::size_t>& places) {
    game::PhomCore* core = table();
    if (!core) return;
    for (std::size_t i = 0; i < core->hand().size(); ++i) {
        const bool wanted = std::find(places.begin(), places.end(), i) != places.end();
        if (table() && i < table()->hand().size() && table()->hand()[i]->ktAtt != wanted) tapCard(t, i);
    }
}

/// The card to discard: the highest card outside the melds that is not eaten.
std::size_t discardPlace() {
    const auto hand = faces();
    const auto melds = meldPlaces();
    std::size_t pick = hand.size() - 1;
    int best = -1;
    for (std::size_t i = 0; i < hand.size(); ++i) {
        if (hand[i].ktStealCard || std::find(melds.begin(), melds.end(), i) != melds.end()) continue;
        if (hand[i].face.value > best) best = hand[i].face.value, pick = i;
    }
    return pick;
}

/// The button that carries the label `text`, anywhere under `node`.
eng::Button* buttonWithText(eng::Node& node, std::string_view text) {
    if (auto* label = dynamic_cast<eng::Label*>(&node); label && label->text() == text)
        for (eng::Node* up = node.parent(); up; up = up->parent())
            if (auto* b = dynamic_cast<eng::Button*>(up)) return b;
    if (auto* b = dynamic_cast<eng::Button*>(&node); b && b->text() == text) return b;
    for (const auto& child : node.children())
        if (eng::Button* found = buttonWithText(*child, text)) return found;
    return nullptr;
}

/// Asks for a seat as the lobby does and opens the table with the reply; the own hand of the first
/// deal is fixed so that it holds a run and a set.
void sitDown(Tour& t, const std::string& code) {
    askForSeat(t, code, kStake);
    auto& data = game::MainData::getInstall();
    const int seats = code == "phomSolo" ? 2 : 4;
    t.server().fixNextHand(code, data.player().localServer,
                           {"9c", "3s", "Jd", "4s", "7h", "5s", "7d", "Kh", "7c", "2d"}, seats);
    t.expect(table() != nullptr, "the table opens with the seat");
    if (table()) t.expect(int(table()->players().size()) == seats, "the others are seated around");
}

void dealAndSort(Tour& t) {
    t.wait(6'400);
    if (table()) t.expect(table()->dealing(), "the cards are being dealt");
    t.save("deal");
    t.wait(4'000);
    game::PhomCore* core = table();
    if (!core) return;
    t.expect(core->hand().size() >= 9, "nine or ten cards in the own hand");
    t.expect(!core->dealing(), "the deal is over");
    press(t, PhomButton::XepBai);
    t.wait(100);
    if (!table()) return;
    t.expect(table()->sortType() == 1, "the first sort orders by value");
    const auto& hand = table()->hand();
    t.expect(hand.size() > 5 && hand[0]->getId() == "3s" && hand[3]->face().value == 7,
             "the run and the set of sevens come first");
    t.save("hand");
}

/// Whether every banner shown stands clear of the cards in every row and meld area; `seen` counts
/// the banners shown.
bool bannersClear(const game::PhomCore& core, int& seen) {
    bool clear = true;
    for (int p = 0; p < game::PhomCore::kSeats; ++p) {
        const game::PhomTitle& banner = core.banner(p);
        if (!banner.visible() || banner.title().empty()) continue;
        ++seen;
        const eng::Rect box = banner.boundsIn(nullptr);
        for (int q = 0; q < game::PhomCore::kSeats; ++q)
            for (const eng::Node* area : {&core.discards(q), &core.eaten(q), &core.melds(q), &core.handRow(q)})
                if (area->numChildren() && !box.intersected(area->boundsIn(nullptr)).isEmpty()) clear = false;
    }
    return clear;
}

/// Plays the own turns until the match ends: one eat tried, draws, the melds laid down, a card hung
/// where it fits, the highest free card discarded; saves the felt, the melds and the results.
void playOut(Tour& t) {
    bool triedEat = false, savedFelt = false, savedMelds = false, clear = true;
    int banners = 0;
    for (int i = 0; i < 1500 && table() && !table()->ended(); ++i) {
        game::PhomCore* core = table();
        if (shows(PhomButton::AnBai) && !triedEat) {
            triedEat = true;
            press(t, PhomButton::AnBai);
            t.wait(400);
        } else if (shows(PhomButton::BocBai)) {
            press(t, PhomButton::BocBai);
            t.wait(400);
        } else if (shows(PhomButton::HaPhom)) {
            raise(t, meldPlaces());
            press(t, PhomButton::HaPhom);
            t.wait(400);
        } else if (shows(PhomButton::GuiBai) && core->hangMap().size() && i % 2 == 0) {
            const std::string id = core->hangMap().begin()->first;
            for (std::size_t c = 0; c < core->hand().size(); ++c)
                if (core->hand()[c]->getId() == id) raise(t, {c});
            press(t, PhomButton::GuiBai);
            t.wait(400);
        } else if (shows(PhomButton::DanhBai)) {
            raise(t, {discardPlace()});
            press(t, PhomButton::DanhBai);
            t.wait(400);
        }
        t.wait(300);
        if (!table()) return;
        int discards = 0, melds = 0;
        for (int p = 0; p < game::PhomCore::kSeats; ++p) {
            discards += table()->discards(p).numChildren();
            melds += table()->melds(p).numChildren();
        }
        if (!savedFelt && discards >= 5) {
            t.save("felt");
            savedFelt = true;
        }
        if (!savedMelds && melds >= 2) {
            t.save("melds");
            savedMelds = true;
        }
        clear = bannersClear(*table(), banners) && clear;
    }
    t.expect(banners > 0 && clear, "the banners stand clear of the cards on the felt");
}

/// The link goes during the match; the next login finds the table again with the own hand, the
/// discards and the pile as they stand (and the player is let go after the match).
void comeBack(Tour& t) {
    game::PhomCore* core = table();
    if (!core) return;
    const std::size_t cards = core->hand().size();
    for (auto link : t.server().links()) t.server().cut(link);
    t.wait(500);
    t.login();
    t.wait(1'500);
    eng::Button* ok = buttonWithText(t.stage(), "Đồng ý");
    t.expect(ok != nullptr, "the lost link is told");
    if (ok) t.tap(*ok);
    t.wait(300);
    core = table();
    t.expect(core != nullptr, "a login during the match finds the table");
    if (!core) return;
    t.expect(core->hand().size() + 1 >= cards && !core->hand().empty(), "the own hand comes back");
    t.expect(core->pile().visible(), "the pile comes back");
    t.save("restored");
}

void results(Tour& t) {
    playOut(t);
    t.wait(600);
    game::PhomCore* core = table();
    if (!core) return;
    t.expect(core->ended(), "the match ends");
    bool scored = false;
    for (int p = 0; p < game::PhomCore::kSeats; ++p) scored = scored || !core->score(p).empty();
    t.expect(scored || core->titleU().visible(), "the results show points or a full hand");
    t.save("results");
}

/// Starts the client, logs in and sits down at a table of `code`.
void enter(Tour& t, const std::string& code) {
    t.start();
    t.wait(2'000);
    t.login();
    sitDown(t, code);
}

RegisterStop phom({"phom",
                   {
                       [](Tour& t) { enter(t, "phom"); },
                       [](Tour& t) { dealAndSort(t); },
                       [](Tour& t) { results(t); },
                       [](Tour& t) {
                           t.wait(6'500);
                           game::PhomCore* core = table();
                           if (!core) return;
                           t.expect(core->hand().empty() && core->bar().empty(), "the table clears after 6 s");
                           eng::Node* close = t.find("btnCloseTable");
                           if (close) t.tap(*close);
                           t.wait(300);
                           if (table()) t.expect(table()->leaveRegistered(), "the close button registers the leave");
                           t.save("leaving");
                       },
                   }});

RegisterStop phomSolo({"phomSolo",
                       {
                           [](Tour& t) { enter(t, "phomSolo"); },
                           [](Tour& t) { dealAndSort(t); },
                           [](Tour& t) { comeBack(t); },
                           [](Tour& t) { results(t); },
                       }});

} // namespace tour::phomstop
