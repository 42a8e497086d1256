/*
 * Plays the mailbox, the purchase history, the support chat and two account changes, avatar and
 * phone number. Nearly all of it works on a player's Box, which box() creates and fills at first
 * use, so requests and test calls such as deliver() and record() meet the same contents in
 * whatever order they come. Ids and times come from counters shared by all boxes, not from a
 * clock.
 */
#include "Mail.h"

#include "Standin.h"

#include <cstdio>

namespace standin {

namespace {
const RegisterGame kMail("mail", [](Standin& s) { return std::make_unique<Mail>(s); });

constexpr std::size_t kMaxChat = 20;
constexpr const char* kAnswers[] = {
    "Cảm ơn bạn đã liên hệ. Bộ phận hỗ trợ đã nhận được yêu cầu và sẽ phản hồi trong ít phút.",
    "Giao dịch của bạn đã được kiểm tra: VIZ đã vào tài khoản, bạn hãy đăng nhập lại để cập nhật số dư.",
};

// A missing limit means 100, a negative one 0 and a larger one is cut to 100; with 0 the callers
// reply with an empty list.
std::int64_t listLimit(const Request& request) {
    const std::int64_t limit = request.data["limit"].i64(100);
    return limit < 0 ? 0 : std::min<std::int64_t>(limit, 100);
}
} // namespace

std::vector<std::string> Mail::methods() const {
    return {"get_inbox_messages",
            "get_inbox_messages_by_type",
            "mark_read_inbox_1_message",
            "delete_inbox_1_message",
            "get_purchase_history",
            "GetMsgsForUser",
            "UserSendMsgToAdmin",
            "update_avatar",
            "hk_register_verify_phone_number",
            "hk_register_change_phone_number"};
}

// The names here have to match methods(): one that is listed there but not tested here would get
// no reply.
void Mail::handle(const Request& request) {
    const std::string& m = request.method;
    if (m == "get_inbox_messages") return list(request, "");
    if (m == "get_inbox_messages_by_type") return list(request, request.data["msgType"].str());
    if (m == "mark_read_inbox_1_message") return markRead(request);
    if (m == "delete_inbox_1_message") return remove(request);
    if (m == "get_purchase_history") return purchaseHistory(request);
    if (m == "GetMsgsForUser") return messagesForUser(request);
    if (m == "UserSendMsgToAdmin") return sendToAdmin(request);
    if (m == "update_avatar") return updateAvatar(request);
    if (m == "hk_register_verify_phone_number") return phone(request, false);
    if (m == "hk_register_change_phone_number") return phone(request, true);
}

Mail* Mail::of(Standin& standin) { return dynamic_cast<Mail*>(standin.game("mail")); }

// An invented time that moves on one minute with each call. Call 0 gives 08:00 on the 20th, call
// 75 gives 09:15, and call 600 is 08:00 on the 21st, since a day holds ten hours. After nine days,
// 5400 calls, the times start again.
std::string Mail::stamp() {
    const int m = minutes_++;
    char text[32];
    std::snprintf(text, sizeof text, "2026-12-%02dT%02d:%02d:00Z", 20 + (m / 600) % 9, 8 + (m / 60) % 10, m % 60);
    return text;
}

// Gives the player's box, filling a new one with sample messages, purchases and chat. Because a
// mere look creates it, each of the other methods can go through here without asking whether it
// exists.
Mail::Box& Mail::box(PlayerId player) {
    auto [it, fresh] = boxes_.try_emplace(player);
    if (!fresh) return it->second;
    // A box as a player who has played for a while would have it; the newest message comes first.
    Box& b = it->second;
    // Appends, so the calls below stand in the order in which list() shows them. `kind` is for
    // filtering only and is taken out before a message is sent.
    auto add = [&](const char* type, eng::Json data, const char* kind, const char* status) {
        b.messages.push_back({{"id", nextId_++},
                              {"message_type", type},
                              {"status", status},
                              {"created_at", stamp()},
                              {"data", std::move(data)},
                              {"kind", kind}});
    };
    add("raw",
        {{"title", "Chào mừng đến với Nimbo"},
         {"content",
          "Nhận ngay <font color='#FFD968'>50.000 VIZ</font> với mã quà tặng <b>NIMBO2026</b> tại Cửa hàng."}},
        "type1", "unread");
    add("purchase_message",
        {{"card_number", "512345678901"}, {"serial_code", "10009876543"}, {"added_money", 125000}, {"money", 50125000}},
        "type1", "unread");
    add("payment_accepted",
        {{"card_codem", "VIETTEL 100.000đ"}, {"card_number", "7123 4567 8901"}, {"serial_code", "20001234567"}},
        "type2", "read");
    add("payment_declined", {{"card_code", "MOBIFONE 50.000đ"}}, "type2", "unread");
    add("event_notice",
        {{"title", "Sự kiện cuối tuần"},
         {"content", "Chơi Tiến Lên từ 20:00 đến 22:00 để nhận gấp đôi điểm tích lũy."}},
        "type1", "read");
    add("system", {{"content", "Hệ thống sẽ bảo trì từ 02:00 đến 03:00 sáng Chủ nhật."}}, "type1", "read");
    for (const char* code : {"start_game", "card_50000", "iap_23000", "card_100000", "bank_200000"})
        b.history.push_back({{"card_code", code}, {"created_at", stamp()}});
    b.chat.push_back({{"is_from_user", true}, {"message", "Mình nạp thẻ Viettel 100K chưa thấy cộng VIZ."}});
    b.chat.push_back({{"is_from_user", false}, {"message", kAnswers[1]}});
    return b;
}

void Mail::deliver(PlayerId player, const std::string& messageType, eng::Json data, const std::string& kind,
                   bool read) {
    // Fetched before the insertion, so that a new box has its samples first and the delivered
    // message lands in front of them.
    Box& b = box(player);
    b.messages.insert(b.messages.begin(), eng::Json{{"id", nextId_++},
                                                    {"message_type", messageType},
                                                    {"status", read ? "read" : "unread"},
                                                    {"created_at", stamp()},
                                                    {"data", std::move(data)},
                                                    {"kind", kind}});
}

// The first box() call creates a missing box, the second finds it, so both refer to one history.
// The new entry goes in front.
void Mail::record(PlayerId player, const std::string& cardCode) {
    box(player).history.insert(box(player).history.begin(),
                               eng::Json{{"card_code", cardCode}, {"created_at", stamp()}});
}

// Looking at the inbox of a player without a box creates the sample one, hence no empty result for
// a new player.
const eng::Json& Mail::inbox(PlayerId player) { return box(player).messages; }
const std::vector<eng::Json>& Mail::chat(PlayerId player) { return box(player).chat; }

// An empty `kind` lists everything. The offset counts only messages that pass the filter: in a new
// box, "type2" with offset 1 skips payment_accepted and gives payment_declined alone.
void Mail::list(const Request& request, const std::string& kind) {
    const std::int64_t offset = std::max<std::int64_t>(0, request.data["offset"].i64());
    const std::int64_t limit = listLimit(request);
    eng::Json results = eng::Json::array();
    std::int64_t seen = 0;
    for (const auto& message : box(request.player->id).messages) {
        if (!kind.empty() && message.value("kind", "") != kind) continue;
        if (seen++ < offset) continue;
        if (std::int64_t(results.size()) >= limit) break;
        // A copy, so that erasing `kind` leaves the stored message fit for later filtering.
        eng::Json shown = message;
        shown.erase("kind");
        results.push_back(std::move(shown));
    }
    standin_.reply(request, {{"results", std::move(results)}});
}

void Mail::markRead(const Request& request) {
    const std::int64_t id = request.data["msgId"].i64();
    for (auto& message : box(request.player->id).messages)
        if (message.value("id", std::int64_t(0)) == id) {
            // Marking a message that is already read succeeds as well; only an unknown id is
            // refused.
            message["status"] = "read";
            return standin_.reply(request, eng::Json::object());
        }
    standin_.refuse(request, "Thư không tồn tại.");
}

void Mail::remove(const Request& request) {
    const std::int64_t id = request.data["msgId"].i64();
    auto& messages = box(request.player->id).messages;
    for (auto it = messages.begin(); it != messages.end(); ++it)
        if (it->value("id", std::int64_t(0)) == id) {
            // The erasure ends the validity of the iterator, so the method returns at once.
            // Deleting the same id again is refused.
            messages.erase(it);
            return standin_.reply(request, eng::Json::object());
        }
    standin_.refuse(request, "Thư không tồn tại.");
}

void Mail::purchaseHistory(const Request& request) {
    eng::Json results = eng::Json::array();
    const auto limit = listLimit(request);
    for (const auto& entry : box(request.player->id).history) {
        if (std::int64_t(results.size()) >= limit) break;
        results.push_back(entry);
    }
    standin_.reply(request, {{"results", std::move(results)}});
}

// Reading the chat is what brings the operator's answer, so a client sees it on the first reading
// after it wrote. The answer's text depends on the chat's length: a new box holds two lines, one
// message makes three, and 3 % 2 picks the second answer.
void Mail::messagesForUser(const Request& request) {
    Box& b = box(request.player->id);
    // The operators answer what was written since the last reading.
    for (; b.unanswered > 0; --b.unanswered)
        b.chat.push_back({{"is_from_user", false}, {"message", kAnswers[b.chat.size() % 2]}});
    // Only the newest 20 lines are sent, oldest first: of 25, those from index 5 on. The
    // comparison also keeps the unsigned subtraction from wrapping when the chat is short.
    const std::size_t from = b.chat.size() > kMaxChat ? b.chat.size() - kMaxChat : 0;
    eng::Json msgs = eng::Json::array();
    for (std::size_t i = from; i < b.chat.size(); ++i) msgs.push_back(b.chat[i]);
    standin_.reply(request, {{"msgs", std::move(msgs)}});
}

void Mail::sendToAdmin(const Request& request) {
    const std::string message = request.data["message"].str();
    if (message.empty()) return standin_.refuse(request, "Tin nhắn trống.");
    // Counts bytes, not letters; in UTF-8 an accented Vietnamese letter takes two or three.
    if (message.size() > 2000) return standin_.refuse(request, "Tin nhắn quá dài.");
    Box& b = box(request.player->id);
    b.chat.push_back({{"is_from_user", true}, {"message", message}});
    // Set, not counted up: several messages written before the next reading get one answer
    // together.
    b.unanswered = 1;
    standin_.reply(request, eng::Json::object());
}

void Mail::updateAvatar(const Request& request) {
    const std::string number = request.data["avatar_url"].str();
    int n = 0;
    // 1000 marks a bad number and sticks: a character that is no digit sets it, and no later digit
    // can lower it. "12" gives 12, "1x2" ends at 1000. The long-number case cannot overflow
    // either. The check below relies on Accounts::kAvatars being under 1000.
    for (char c : number) n = (c >= '0' && c <= '9' && n < 1000) ? n * 10 + (c - '0') : 1000;
    if (number.empty() || n < 1 || n > Accounts::kAvatars)
        return standin_.refuse(request, "Ảnh đại diện không hợp lệ.");
    // Built from the parsed number and not from the text, so "007" becomes avatar7.png.
    request.player->avatarUrl = "avatar" + std::to_string(n) + ".png";
    standin_.reply(request, eng::Json::object());
    standin_.notifyPlayer(request.player->id);
}

// Serves both the first registration and the change of a number; `change` picks the field that is
// read and the state the account must be in.
void Mail::phone(const Request& request, bool change) {
    const std::string number = request.data[change ? "new_phone" : "phone"].str();
    // A leading plus counts towards the 9 to 15 characters; anywhere else it makes the number
    // invalid.
    bool wellFormed = number.size() >= 9 && number.size() <= 15;
    for (std::size_t i = 0; i < number.size(); ++i)
        wellFormed &= (number[i] >= '0' && number[i] <= '9') || (i == 0 && number[i] == '+');
    if (!wellFormed) return standin_.refuse(request, "Số điện thoại không hợp lệ.");
    // Registering needs an account that is not yet verified, changing needs one that is. In both
    // wrong cases the two flags differ, and `change` then tells which message fits.
    if (change != request.player->verified)
        return standin_.refuse(request, change ? "Tài khoản chưa xác thực số điện thoại." : "Tài khoản đã xác thực.");
    // Always six digits. The code is not stored; it only goes into the reply.
    const std::string code = std::to_string(standin_.random().between(100000, 999999));
    // The stand-in takes the number at once; a real service would wait for the SMS.
    request.player->phone = number;
    request.player->verified = true;
    // The same code stands in the text for the player and in the sms: link, where %20 is the
    // encoded space after XT.
    standin_.reply(
        request, {{"msg", "Soạn tin <b>XT " + code + "</b> gửi <b>8085</b> từ số " + number + " để hoàn tất xác thực."},
                  {"fmt", "sms:8085?body=XT%20" + code}});
    standin_.notifyPlayer(request.player->id);
}

} // namespace standin
