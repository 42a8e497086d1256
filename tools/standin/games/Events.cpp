/*
 * Answers for the promotional events from fixed texts and computed figures. The leaderboards come
 * from ranking() on both paths, the HTTP body through leaderBoard() and the socket request through
 * handle(), so the two agree. Only the collected pieces are state: they are made per player at the
 * first request and kept as long as this object.
 */
#include "Events.h"

#include "Standin.h"

namespace standin {

namespace {
const RegisterGame kEvents("events", [](Standin& s) { return std::make_unique<Events>(s); });

// The two events that have a leaderboard; the same names stand in eventList() and have to match
// for a client to get from one to the other.
constexpr std::string_view kEarning = "EVENT_EARNING_MONEY", kCharging = "EVENT_CHARGING_MONEY";

// One entry in the shape that the three lists of eventList() share. The period is the same for
// each event.
eng::Json event(const char* name, const char* title, const char* code, const char* description) {
    return {{"EventName", name},
            {"EventDisplayName", title},
            {"GameCode", code},
            {"Description", description},
            {"StartingTime", "2026-12-20T00:00:00Z"},
            {"FinishingTime", "2027-01-10T23:59:59Z"}};
}
} // namespace

std::vector<std::string> Events::methods() const {
    return {"EventTopGetLeaderBoard", "EventTopGetPosAndValue", "EventCollectingPiecesInfo"};
}

// False only for a pieces request whose event name starts with the hourly prefix; the leaderboard
// methods are taken whatever event they name.
bool Events::takes(const Request& request) const {
    return request.method != "EventCollectingPiecesInfo" ||
           !request.data["eventName"].str().starts_with("EVENT_HOURLY_");
}

eng::Json Events::eventList() {
    eng::Json pictures = eng::Json::array();
    pictures.push_back(event(
        "EVENT_COLLECTING_PIECES", "ghép tranh đón xuân", "slotacp",
        "<font color='#FFD968' bold='true'>Ghép tranh Rồng Phượng</font><br/>Mỗi lượt quay Radavu Zidor có thể rơi "
        "ra một mảnh tranh. Gom đủ <b>9 mảnh</b> để nhận <font color='#FFD968'>5.000.000 VIZ</font>.<br/><br/>"
        "- Mảnh ghép được cộng ngay sau lượt quay.<br/>- Mỗi tài khoản nhận thưởng một lần."));
    eng::Json plain = eng::Json::array();
    plain.push_back(event("EVENT_CHARGING_MONEY", "nạp VIZ nhận quà", "null",
                          "<font color='#FFD968' bold='true'>Nạp VIZ nhận quà</font><br/>Nạp từ 100.000 đ trong thời "
                          "gian sự kiện để nhận thêm <font color='#FFD968'>20%</font> VIZ.<br/>Thưởng cộng vào tài "
                          "khoản ngay khi giao dịch hoàn tất."));
    plain.push_back(event("EVENT_NEW_YEAR_GIFT", "lì xì năm mới", "",
                          "<font color='#FFD968' bold='true'>Lì xì năm mới</font><br/>Đăng nhập mỗi ngày từ 30/12 "
                          "đến 01/01 để nhận lì xì trong hòm thư."));
    eng::Json tops = eng::Json::array();
    tops.push_back(event("EVENT_EARNING_MONEY", "đua top thắng lớn", "phom",
                         "<font color='#FFD968' bold='true'>Đua top thắng lớn</font><br/>Mười người thắng nhiều VIZ "
                         "nhất ở Phỏm trong tuần nhận thưởng:<br/>- Hạng 1: 10.000.000 VIZ<br/>- Hạng 2 - 3: "
                         "3.000.000 VIZ<br/>- Hạng 4 - 10: 500.000 VIZ"));
    return {{"EventCPs", pictures}, {"EventSCs", plain}, {"EventTops", tops}};
}

// An unknown event gives an empty array, not an error, so the callers need no check of their own.
eng::Json Events::ranking(std::string_view eventName) {
    eng::Json list = eng::Json::array();
    if (eventName != kEarning && eventName != kCharging) return list;
    static const char* names[] = {"Rồng Vàng", "hoa_mai_99", "<b>Tý</b> & Tèo", "PhongVu",  "demo",
                                  "kimngan",   "Bảo Anh",    "tuan.le",         "MinhKhoi", "ThanhTam"};
    std::int64_t value = eventName == kEarning ? 48'750'000 : 12'000'000;
    for (const char* name : names) {
        list.push_back({{"PlayerName", name}, {"Value", value}});
        // Each place has seven tenths of the one above, which keeps the list in falling order:
        // 48'750'000, 34'125'000, 23'887'500 and so on. Multiplying before dividing keeps the sum
        // in whole numbers.
        value = value * 7 / 10;
    }
    return list;
}

// Reads only eventName from the body; the time sent with it has no effect.
eng::Json Events::leaderBoard(std::string_view body) {
    const eng::Json document = eng::parseJson(body);
    return {{"leaderBoard", ranking(eng::JsonView(document)["eventName"].str())}};
}

void Events::handle(const Request& request) {
    const std::string name = request.data["eventName"].str();
    if (request.method == "EventTopGetLeaderBoard") return standin_.reply(request, {{"leaderBoard", ranking(name)}});
    if (request.method == "EventTopGetPosAndValue") {
        // The place is looked up in the same list that the leaderboard shows. A player called
        // "demo" is fifth in EVENT_EARNING_MONEY, so the answer is position 5 and value
        // 11'704'875.
        const eng::Json board = ranking(name);
        // Without a login the name is empty and matches no entry, so the answer is the unranked
        // one below.
        const std::string me = request.player ? request.player->displayName : "";
        for (std::size_t i = 0; i < board.size(); ++i)
            if (board[i]["PlayerName"] == me || (request.player && board[i]["PlayerName"] == request.player->username))
                return standin_.reply(request, {{"position", i + 1}, {"value", board[i]["Value"]}});
        // An unranked player gets a dash as text where a ranked one gets a number, so a reader of
        // `position` must accept both.
        return standin_.reply(request, {{"position", "-"}, {"value", 0}});
    }
    // The picture's pieces: a player starts with three kinds; the held ones only are sent.
    const std::int64_t player = request.player ? std::int64_t(request.player->id) : 0;
    // Requests without a login share the entry of id 0. try_emplace leaves an existing entry
    // alone, so the starting pieces are given once.
    auto [it, fresh] = pieces_.try_emplace(player);
    if (fresh) it->second = {2, 0, 0, 0, 1, 0, 0, 3, 0};
    eng::Json held = eng::Json::object();
    // The key is the piece's index as text: the starting set is sent as "0": 2, "4": 1 and "7": 3.
    for (std::size_t i = 0; i < it->second.size(); ++i)
        if (it->second[i] > 0) held[std::to_string(i)] = it->second[i];
    standin_.reply(request, held);
}

} // namespace standin
