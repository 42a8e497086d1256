// Mậu Binh: a seat among three others, the deal, the overlay's three named rows, a drag that fouls
// the arrangement and one that mends it, the swap of the middle and bottom rows, handing in and
// arranging again with the time left, the time running out, the reveal row by row with the chi and
// the money, a white win that skips the overlay, and the next hand that has it again.
#include "Tour.h"

#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
#include "game/view/play/maubinh/ScreenPlayMauBinh.h"

#include <algorithm>

namespace tour::maubinh {
namespace {

constexpr std::int64_t kStake = 10'000;

// As dealt: a pair of fives, aces and twos, a flush of spades; the order holds.
const std::vector<std::string> kHand = {"s 5", "h 5", "c 9", "s a", "h a", "d k", "c 2",
                                        "d 2", "s 3", "s 7", "s 8", "s j", "s q"};
// Six pairs: a white win.
const std::vector<std::string> kSixPairs = {"s 2", "h 2",  "s 4",  "h 4", "s 6", "h 6", "s 8",
                                            "h 8", "s 10", "h 10", "c q", "d q", "c a"};

game::MauBinhCore* table() {
    auto* screen = dynamic_cast<game::ScreenPlayMauBinh*>(game::ControllScreen::getInstall().currentScreen());
    return screen ? screen->maubinh() : nullptr;
}

std::size_t sent(Tour& t, const std::string& method) {
    const auto& got = t.server().received();
    return std::size_t(std::count_if(got.begin(), got.end(),
                                     [&](const eng::Json& m) { return eng::JsonView(m)["method"].str() == method; }));
}

/// Fixes the own hand of the next deal.
void fixOwnHand(Tour& t, const std::vector<std::string>& mine) {
    t.server().fixNextHand("maubinh", game::MainData::getInstall().player().localServer, mine);
}

eng::Point middleOf(const eng::Node& node) {
    const eng::Rect b = node.localBounds();
    return node.localToGlobal({b.x + b.width / 2, b.y + b.height / 2});
}

/// Drags the overlay's card of one slot onto the card of another.
void dragCard(Tour& t, int from, int onto) {
    game::MauBinhCore* core = table();
    if (!core) return;
    const auto& cards = core->sortCard().cards();
    t.drag(middleOf(*cards[std::size_t(from)]), middleOf(*cards[std::size_t(onto)]));
    t.wait(300);
}

bool rowsNamed(const std::vector<std::string>& names) {
    game::MauBinhCore* core = table();
    if (!core) return false;
    for (int row = 0; row < 3; ++row)
        if (core->sortCard().rowName(row) != names[std::size_t(row)]) return false;
    return true;
}

/// Lets the table clear the hand that it shows and deal the next.
void waitForNextDeal(Tour& t) {
    for (int i = 0; i < 80 && table() && !table()->ownCards().empty(); ++i) t.wait(500);
    for (int i = 0; i < 80 && table() && table()->ownCards().empty(); ++i) t.wait(500);
    t.wait(6'000);
}

/// Asks for a seat as the lobby does and opens the table with the reply.
void sitDown(Tour& t) {
    askForSeat(t, "maubinh", kStake);
    fixOwnHand(t, kHand);
    t.expect(table() != nullptr, "the table opens with the seat");
    if (table()) t.expect(table()->players().size() == 4, "three others are seated around");
}

RegisterStop stop(
    {"maubinh",
     {
         [](Tour& t) {
             t.start();
             t.wait(2'000);
             t.login();
             sitDown(t);
             t.wait(1'500);
             if (table()) t.expect(table()->tableCountDown().visible(), "the next hand is counted down");
             t.save("countdown");
         },
         [](Tour& t) {
             // The hand starts 5 s after the countdown; four players are dealt in 5.2 s.
             for (int i = 0; i < 100 && table() && !table()->dealing(); ++i) t.wait(100);
             t.wait(2'500);
             if (table()) t.expect(table()->dealing(), "the cards fly to the seats");
             t.save("deal");
             t.wait(3'000);
             game::MauBinhCore* core = table();
             if (!core) return;
             t.expect(core->sortCard().visible(), "the overlay opens after the deal");
             t.expect(rowsNamed({"Đôi", "Thú", "Thùng"}), "the rows are named by their hands");
             t.expect(!core->sortCard().foulShown(), "an arrangement in order is no foul");
             t.save("arrange");
         },
         [](Tour& t) {
             const std::size_t uploads = sent(t, "maubinh_upload_cards");
             dragCard(t, 3, 2);
             game::MauBinhCore* core = table();
             if (!core) return;
             t.expect(core->sortCard().ids()[2] == "s a" && core->sortCard().ids()[3] == "c 9", "the drag swaps two");
             t.expect(rowsNamed({"Đôi", "Đôi", "Thùng"}), "the names follow the swap");
             t.expect(core->sortCard().foulShown(), "aces over twos foul the arrangement");
             t.expect(sent(t, "maubinh_upload_cards") == uploads + 1, "each swap is uploaded once");
             t.save("fouled");
             dragCard(t, 2, 3);
             if (table()) t.expect(!table()->sortCard().foulShown(), "swapped back, the warning goes");
         },
         [](Tour& t) {
             game::MauBinhCore* core = table();
             if (!core) return;
             t.tap(core->sortCard().swapButton());
             t.wait(200);
             t.expect(rowsNamed({"Đôi", "Thùng", "Thú"}), "the middle and bottom rows change places");
             t.save("swapped");
             if (table()) t.tap(table()->sortCard().swapButton());
             t.wait(200);
             t.expect(rowsNamed({"Đôi", "Thú", "Thùng"}), "twice restores them");
         },
         [](Tour& t) {
             game::MauBinhCore* core = table();
             if (!core) return;
             t.tap(core->sortCard().doneButton());
             t.wait(400);
             if (!(core = table())) return;
             t.expect(!core->sortCard().visible(), "handing in closes the overlay");
             t.expect(core->fan(0).visible() && core->fan(0).cards()[12]->getId() == "s q",
                      "the own fan shows the arrangement handed in");
             t.expect(core->rearrangeButton().visible(), "the player may arrange again");
             t.save("handed-in");
         },
         [](Tour& t) {
             game::MauBinhCore* core = table();
             if (!core) return;
             t.wait(2'000);
             t.tap(core->rearrangeButton());
             t.wait(400);
             if (!(core = table())) return;
             t.expect(core->sortCard().visible(), "arranging again reopens the overlay");
             const double gone = core->tableCountDown().getCurrentTime();
             t.expect(gone > 5 && std::abs(core->sortCard().countDown->getCurrentTime() - gone) < 0.25,
                      "its countdown goes on with the time left");
             t.save("again");
         },
         [](Tour& t) {
             // The time runs out and hands the arrangement in; the server settles soon after.
             const std::size_t handIns = sent(t, "maubinh_finish_organize_cards");
             for (int i = 0; i < 120 && table() && !table()->ended(); ++i) t.wait(500);
             game::MauBinhCore* core = table();
             if (!core) return;
             t.expect(sent(t, "maubinh_finish_organize_cards") == handIns + 1, "running out of time hands in");
             t.expect(core->ended(), "the results come");
             t.wait(1'100);
             if (!(core = table())) return;
             t.expect(core->banner().shown() == 0 || core->reveal().allAtOnce, "the bottom rows are compared first");
             t.save("reveal-bottom");
             t.wait(4'000);
             t.save("reveal-top");
         },
         [](Tour& t) {
             // The money shows once the banner has gone.
             for (int i = 0; i < 60 && table() && table()->banner().shown() >= 0; ++i) t.wait(100);
             t.wait(300);
             t.save("results");
             fixOwnHand(t, kSixPairs);
             t.wait(3'000);
             game::MauBinhCore* core = table();
             if (!core) return;
             const std::int64_t me = game::MainData::getInstall().player().player_id;
             auto own = core->players().find(me);
             const auto* account = t.server().accounts().byId(me);
             t.expect(own != core->players().end() && account && own->second.money == account->money,
                      "the own balance is right after the reveal");
             t.expect(account && game::MainData::getInstall().player().money == account->money,
                      "and so is the player's");
         },
         [](Tour& t) {
             // The next hand: six pairs win outright, and the overlay stays shut.
             const std::size_t moves = sent(t, "maubinh_upload_cards") + sent(t, "maubinh_finish_organize_cards");
             waitForNextDeal(t);
             game::MauBinhCore* core = table();
             if (!core) return;
             t.expect(core->whiteWinType() == "6_pair", "the deal is a white win");
             t.expect(!core->sortCard().visible(), "a white win skips the overlay");
             t.expect(core->fan(0).visible() && core->fan(0).title().picture() == "PlayingMBTitleLucPheBon",
                      "the own fan shows the white win");
             t.save("white-win");
             for (int i = 0; i < 140 && table() && !table()->ended(); ++i) t.wait(500);
             t.wait(3'000);
             t.save("white-win-results");
             t.expect(sent(t, "maubinh_upload_cards") + sent(t, "maubinh_finish_organize_cards") == moves,
                      "a white win sends no arrangement");
         },
         [](Tour& t) {
             waitForNextDeal(t);
             if (table()) t.expect(table()->sortCard().visible(), "the next hand has the overlay again");
             t.save("next-hand");
             if (table()) t.tap(table()->sortCard().doneButton());
             t.wait(400);
             eng::Node* close = t.find("btnCloseTable");
             if (close) t.tap(close->localToGlobal({25, 25}));
             t.wait(300);
             if (table()) t.expect(table()->leaveRegistered(), "the close button registers the leave");
         },
     }});

} // namespace
} // namespace tour::maubinh
