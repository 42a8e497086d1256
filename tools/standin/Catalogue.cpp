/*
 * Answers each question from constant tables and literals, so a result depends on the arguments
 * alone and no call has to come before another. Table games go through one record builder, whether
 * the whole list or a single code is asked for, so both answers agree for the same currency. The
 * pots are worked out from the clock value passed in, with nothing stored between calls. A code or
 * path that isn't known gives no value rather than an empty document, which leaves the reply to
 * the caller.
 */
#include "Catalogue.h"

#include <array>
#include <cstdint>

namespace standin {

namespace {

// One row for each pot: rows of the same game repeat `gameCode`, and `code` tells them apart. Both
// pointers refer to string literals, which live as long as the program.
struct Jackpot {
    const char* gameCode;
    const char* code;
    // The pot's value when the clock reads 0.
    std::int64_t base;
    std::int64_t perMinute; // growth, as if stakes kept coming in
};

// The pots of the slots and mini games, one per tier or stake.
constexpr std::array kJackpots = {
    Jackpot{"slot2", "SLOT_JACKPOT_CODE_100", 5'120'000, 1'800},
    Jackpot{"slot2", "SLOT_JACKPOT_CODE_1000", 51'340'000, 12'500},
    Jackpot{"slot2", "SLOT_JACKPOT_CODE_10000", 512'800'000, 96'000},
    Jackpot{"slotbongda", "SLOTBONGDA_JACKPOT_CODE_100", 4'870'000, 1'500},
    Jackpot{"slotbongda", "SLOTBONGDA_JACKPOT_CODE_1000", 48'200'000, 11'000},
    Jackpot{"slotbongda", "SLOTBONGDA_JACKPOT_CODE_10000", 486'000'000, 88'000},
    Jackpot{"slotacp", "SLOTACP_JACKPOT_CODE_SMALL", 5'460'000, 1'700},
    Jackpot{"slotacp", "SLOTACP_JACKPOT_CODE_MEDIUM", 53'900'000, 13'000},
    Jackpot{"slotacp", "SLOTACP_JACKPOT_CODE_BIG", 538'000'000, 99'000},
    Jackpot{"slotax1to5", "SLOTAX1TO5_JACKPOT_CODE_SMALL", 5'010'000, 1'600},
    Jackpot{"slotax1to5", "SLOTAX1TO5_JACKPOT_CODE_MEDIUM", 50'700'000, 12'000},
    Jackpot{"slotax1to5", "SLOTAX1TO5_JACKPOT_CODE_BIG", 503'500'000, 91'000},
    Jackpot{"slotbacay", "SLOTBACAY_JACKPOT_CODE_100", 2'150'000, 900},
    Jackpot{"slotbacay", "SLOTBACAY_JACKPOT_CODE_1000", 21'600'000, 6'000},
    Jackpot{"slotbacay", "SLOTBACAY_JACKPOT_CODE_10000", 216'000'000, 41'000},
    Jackpot{"slotpoker", "SLOTPOKER_JACKPOT_CODE_100", 3'080'000, 1'100},
    Jackpot{"slotpoker", "SLOTPOKER_JACKPOT_CODE_1000", 30'900'000, 7'500},
    Jackpot{"slotpoker", "SLOTPOKER_JACKPOT_CODE_10000", 309'000'000, 52'000},
    Jackpot{"slotxxx", "SLOTXXX_JACKPOT_CODE_100", 1'560'000, 700},
    Jackpot{"slotxxx", "SLOTXXX_JACKPOT_CODE_1000", 15'700'000, 4'000},
    Jackpot{"slotxxx", "SLOTXXX_JACKPOT_CODE_10000", 157'000'000, 30'000},
    Jackpot{"zadazir", "ZADAZIR_JACKPOT_CODE", 12'400'000, 2'500},
};

// A row holds what differs between the table games; the stakes and the other fields of the record
// are the same for each and come from tableGame().
struct TableGame {
    const char* code;
    int minPlayers, maxPlayers, turnTime, multiplier;
    bool banker; // banker games carry chip stakes and phase durations
};

// Codes must stay distinct: game() stops at the first match, so a second row with the same code
// would appear in the list but could not be looked up.
constexpr std::array kTableGames = {
    TableGame{"tienlen", 2, 4, 20, 10, false}, TableGame{"tienlenSolo", 2, 2, 20, 10, false},
    TableGame{"phom", 2, 4, 20, 10, false},    TableGame{"phomSolo", 2, 2, 20, 10, false},
    TableGame{"maubinh", 2, 4, 55, 10, false}, TableGame{"bacay2", 2, 8, 15, 20, true},
    TableGame{"xocdia2", 1, 9, 15, 20, true},
};

// Each stake becomes one bet level of every table game, in this order, so an added stake shows up
// in all of their records.
constexpr std::array<std::int64_t, 6> kStakes = {100, 500, 1'000, 5'000, 10'000, 50'000};

// Makes the full record of one table game. `banker` decides the bet limits, the chips and the
// phase durations; the keys are the same either way, with 0 or an empty array where a game has no
// such thing.
eng::Json tableGame(const TableGame& g, const std::string& currency) {
    eng::Json bets = eng::Json::array();
    for (auto stake : kStakes) {
        // At stake 1'000 a banker game gets max_bet 100'000 and owner_threshold 200'000, while
        // another game gets max_bet 1'000 and threshold 0.
        eng::Json level = {{"min_bet", stake},
                           {"max_bet", stake * (g.banker ? 100 : 1)},
                           {"owner_threshold", g.banker ? stake * 200 : 0},
                           {"step", stake}};
        // Chips are multiples of the level's own stake: 1'000 gives 1'000, 2'000, 5'000, 10'000
        // and 50'000, all within that level's max_bet of 100'000.
        level["chip_values"] =
            g.banker ? eng::Json::array({stake, stake * 2, stake * 5, stake * 10, stake * 50}) : eng::Json::array();
        bets.push_back(level);
    }
    // default_players repeats the maximum: "bacay2" reports 2, 8 and 8, and a solo game reports 2
    // three times.
    return {{"game_code", g.code},
            {"currency_type", currency},
            {"min_players", g.minPlayers},
            {"max_players", g.maxPlayers},
            {"default_players", g.maxPlayers},
            {"room_type", "normal"},
            {"turn_time", g.turnTime},
            {"requirement_multiplier", g.multiplier},
            {"properties", eng::Json::array()},
            {"phaseDurations", g.banker ? eng::Json::array({5, 15, 5, 5, 3, 5}) : eng::Json::array()},
            {"bet_data", bets}};
}

// Unlike tableGame(), this fixes the currency to "money". The chips are taken by value and moved
// into the record, so each call needs an array of its own.
eng::Json miniGame(const char* code, eng::Json chips, std::int64_t minJackpotBet, int helpPage) {
    return {{"game_code", code},
            {"currency_type", "money"},
            {"chip_values", std::move(chips)},
            {"bigwin_values", eng::Json::array({1'000'000, 10'000'000})},
            {"min_bet_jackpot", minJackpotBet},
            {"assets_version", "1"},
            {"help_page", helpPage},
            {"trial_player_money", 10'000'000}};
}

// The style is embedded in each page, so a page needs no second request for it. The adjacent
// literals join into one string.
const char* const kPageStyle = "<style>body{font-family:Arial,sans-serif;background:#2a0408;color:#fff3d6;margin:24px}"
                               "h1{color:#ffd968}h2{color:#f7c64e}</style>";

// Puts the title both in the head and in the heading. Both arguments are inserted as ready HTML,
// so `body` brings its own tags.
std::string htmlPage(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html><html lang=\"vi\"><head><meta charset=\"utf-8\"><title>" + title + "</title>" + kPageStyle +
           "</head><body><h1>" + title + "</h1>" + body + "</body></html>";
}

} // namespace

// The same `now` gives the same values, and the pots rise as long as `now` does.
eng::Json Catalogue::jackpots(eng::Millis now) {
    eng::Json results = eng::Json::array();
    // Multiplying before dividing lets part of a minute count: at 90'000 ms the first pot has
    // grown by 1'800 * 90'000 / 60'000 = 2'700 and stands at 5'122'700.
    for (const auto& j : kJackpots)
        results.push_back({{"gameCode", j.gameCode}, {"code", j.code}, {"value", j.base + j.perMinute * now / 60'000}});
    return {{"results", results}};
}

// The list carries the table games in "money" only; game() gives the same records in another
// currency.
eng::Json Catalogue::gameList() {
    eng::Json games = eng::Json::array();
    for (const auto& g : kTableGames) games.push_back(tableGame(g, "money"));
    // A function rather than a shared value, because miniGame() takes over the array it is given.
    const auto chips = [] { return eng::Json::array({1'000, 5'000, 10'000, 50'000, 100'000, 500'000}); };
    // The last argument numbers the help pages 1 to 3. Only "zadazir" sets a least bet for the
    // jackpot, 10'000, which is also its highest chip.
    eng::Json minigames = eng::Json::array({
        miniGame("vevido", chips(), 0, 1),
        miniGame("zuravo", chips(), 0, 2),
        miniGame("zadazir", eng::Json::array({1'000, 5'000, 10'000}), 10'000, 3),
    });
    return {{"games", games}, {"minigames", minigames}};
}

// An empty currency counts as "money"; any other text goes into the record as it is given.
std::optional<eng::Json> Catalogue::game(const std::string& code, const std::string& currency) {
    // Compares the characters, not the pointers, since one side is a std::string; the match is
    // exact, including case.
    for (const auto& g : kTableGames)
        if (code == g.code) return tableGame(g, currency.empty() ? "money" : currency);
    return std::nullopt;
}

// The games share two ladders. The three card stakes, 100, 1'000 and 10'000, are the numbers that
// end the jackpot codes of "slotbacay" and "slotpoker".
eng::Json Catalogue::slotStakes() {
    const auto lines = eng::Json::array({25, 50, 100, 250, 500, 1'000, 2'500, 5'000, 10'000});
    const auto cards = eng::Json::array({100, 1'000, 10'000});
    return {{"slot2", lines}, {"slotacp", lines}, {"slotax1to5", lines}, {"slotbacay", cards}, {"slotpoker", cards}};
}

// The ids are strings, not numbers, and a reader has to take them as such.
eng::Json Catalogue::banks() {
    return {{"Vietcombank", "1"}, {"VietinBank", "2"}, {"BIDV", "3"}, {"Agribank", "4"},
            {"Techcombank", "5"}, {"ACB", "6"},        {"MB", "7"},   {"Sacombank", "8"}};
}

// The texts are literals: the amounts in them don't follow the clock or the values from
// jackpots().
eng::Json Catalogue::notices() {
    return {{"lines", eng::Json::array({
                          "Chào mừng bạn đến với máy chủ thử: mọi số tiền ở đây chỉ là tiền chơi.",
                          "Người chơi an_nguyen vừa thắng 2.500.000 VIZ ở Tiến Lên Miền Nam.",
                          "Hũ Đại Phát đang tăng từng phút, hãy thử vận may!",
                      })}};
}

// The whole path is compared, so a query string or a trailing slash would make it match nothing.
std::optional<std::string> Catalogue::page(const std::string& path) {
    if (path == "/rule.html")
        return htmlPage("Luật chơi", "<h2>Tiến Lên Miền Nam</h2><p>Mỗi người nhận 13 lá. Người có 3 bích đánh trước; "
                                     "lần lượt đánh bộ lớn hơn hoặc bỏ lượt. Ai hết bài trước là người thắng.</p>"
                                     "<h2>Phỏm</h2><p>Mỗi người 9 lá (người đi đầu 10 lá). Bốc hoặc ăn bài, hạ phỏm "
                                     "và gửi bài; ít điểm nhất là thắng.</p>"
                                     "<h2>Mậu Binh</h2><p>Xếp 13 lá thành ba chi: chi đầu 3 lá, chi giữa và chi cuối "
                                     "5 lá, chi sau phải mạnh hơn chi trước.</p>");
    if (path == "/dragon-tiger.html")
        return htmlPage("Rồng Hổ", "<p>Mỗi ván chia một lá cho Rồng và một lá cho Hổ. Đặt cửa Rồng, Hổ hoặc "
                                   "Hoà; lá lớn hơn thắng.</p>");
    // The prices and amounts in this table are plain text; no code here computes them.
    if (path == "/huong-dan")
        return htmlPage("Hướng dẫn nạp",
                        "<p>Máy chủ thử không nhận tiền thật. Số dư VIZ và XU của tài khoản thử được cấp "
                        "sẵn để chơi.</p><h2>Các bước nạp</h2><ol><li>Chọn <b>Cửa Hàng</b> trên thanh trên cùng."
                        "</li><li>Chọn gói VIZ.</li><li>Xác nhận giao dịch.</li></ol>"
                        "<table><tr><th>Gói</th><th>Giá</th><th>Nhận</th></tr>"
                        "<tr><td>Gói 1</td><td>20.000 đ</td><td>20.000 VIZ</td></tr>"
                        "<tr><td>Gói 2</td><td>50.000 đ</td><td>52.000 VIZ</td></tr>"
                        "<tr><td>Gói 3</td><td>100.000 đ</td><td>106.000 VIZ</td></tr></table>"
                        "<h2>Câu hỏi thường gặp</h2><ul><li>Số dư trở lại như ban đầu mỗi khi máy chủ thử "
                        "khởi động lại.</li><li>Mật khẩu quên có thể lấy lại qua số điện thoại.</li></ul>");
    return std::nullopt;
}

} // namespace standin
