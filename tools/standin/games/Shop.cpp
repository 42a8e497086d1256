/*
 * Answers a player's shop requests: captchas, gift codes, phone cards, goods, store packs and the
 * exchange of bonus points. Each request enters through handle(), which passes it to one private
 * method, and that method ends in a reply or a refusal. Handlers check what the client sent
 * against the constant tables before any money moves, then change the player's balance, notify the
 * player and reply. Purchases also leave a letter or a record with Mail when that game is present.
 * The static functions serve the item list, agents and pictures without needing a Shop instance.
 */
#include "Shop.h"

#include "Mail.h"
#include "Standin.h"
#include "TopUp.h"

#include <stb_image_write.h>

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

namespace standin {

namespace {
// The name given here must stay the one that Shop::of() looks up.
const RegisterGame kShop("shop", [](Standin& s) { return std::make_unique<Shop>(s); });

constexpr const char* kWrongCaptcha = "Mã xác nhận không đúng.";
constexpr const char* kNotEnough = "err:not_enough_money";
// With these values a player starts with 250 points and can exchange twice, 250 to 150 to 50, for
// 10000 each time; the third request is refused because 50 is below the step.
constexpr std::int64_t kBonusStart = 250, kBonusStep = 100, kBonusPrize = 10000;
constexpr double kCashoutRate = 1.8;

// The price is the one before the discount, and the discount is a fraction of it, so 0.1 takes off
// a tenth. The picture is a bare file name without folder or extension, and must be lowercase
// letters only, or picture() will not serve it.
struct Item {
    std::int64_t id;
    const char* name;
    std::int64_t price;
    double discount;
    const char* picture;
};
constexpr Item kItems[] = {
    {1, "Điện thoại", 5000000, 0.1, "phone"},
    {2, "Tai nghe", 800000, 0, "headphone"},
    {3, "Đồng hồ", 2000000, 0.25, "watch"},
    {4, "Máy ảnh", 4500000, 0, "camera"},
    {5, "Máy tính xách tay", 15000000, 0.2, "laptop"},
    {6, "Xe máy", 30000000, 0, "scooter"},
    {7, "Gấu bông", 4500, 0, "teddy"},
    {8, "Nhẫn vàng", 100000, 0.2, "ring"},
};
struct Agent {
    const char *username, *name, *phone, *area;
};
constexpr Agent kAgents[] = {
    {"daily_hanoi", "Nguyễn Văn An", "+84 912 345 678", "Hà Nội"},
    {"daily_saigon", "Trần Thị Bình", "0903 456 789", "TP. Hồ Chí Minh"},
    {"daily_danang", "Lê Minh Châu", "0935 111 222", "Đà Nẵng"},
    {"daily_haiphong", "Phạm Quốc Dũng", "0988 777 666", "Hải Phòng"},
    {"daily_cantho", "Võ Thị Hoa", "0919 246 810", "Cần Thơ"},
    {"daily_hue", "Đặng Gia Khánh", "0977 135 790", "Huế"},
    {"daily_nhatrang", "Bùi Thanh Long", "0962 864 200", "Nha Trang"},
};
struct Gift {
    const char* code;
    std::int64_t viz;
};
// Codes are compared exactly, so case counts: "chucmung" is accepted and "CHUCMUNG" is not.
constexpr Gift kGifts[] = {{"NIMBO2026", 50000}, {"TANTHU", 20000}, {"chucmung", 5000}};
constexpr std::int64_t kCards[] = {10000, 20000, 50000, 100000, 200000, 500000, 1000000};
constexpr const char* kCarriers[] = {"VIETTEL", "VINAPHONE", "MOBIFONE"};

// Puts a dot wherever the number of digits still to come is a multiple of three, except at the
// very front: 50000 becomes "50.000" and 500 stays "500". Callers pass positive table amounts.
std::string grouped(std::int64_t n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0) out.push_back('.');
        out.push_back(digits[i]);
    }
    return out;
}

// The digits of the captcha, 5 × 7 cells, a row to a byte, the leftmost cell in bit 4.
constexpr std::array<std::array<std::uint8_t, 7>, 10> kDigits = {{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
}};

// The write callback handed to stb_image_write; context is the std::string that captchaPng()
// passes along. Appending by size keeps zero bytes, which a PNG contains.
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
}

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
} // namespace

std::string Shop::base64(const std::string& bytes) {
    std::string out;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // Each char goes through uint8_t first: where char is signed, a byte of 0x80 or more would
        // otherwise widen with its upper bits set and spoil the neighbouring bytes.
        const auto v = std::uint32_t(std::uint8_t(bytes[i])) << 16 | std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 |
                       std::uint8_t(bytes[i + 2]);
        for (int s : {18, 12, 6, 0}) out.push_back(kBase64[(v >> s) & 63]);
    }
    // One or two bytes may be left over; they are shifted as if zeros followed, and "=" fills the
    // group to four characters. "Man" gives "TWFu", "Ma" gives "TWE=" and "M" gives "TQ==".
    if (i + 1 == bytes.size()) {
        const auto v = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        out += {kBase64[(v >> 18) & 63], kBase64[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const auto v = std::uint32_t(std::uint8_t(bytes[i])) << 16 | std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        out += {kBase64[(v >> 18) & 63], kBase64[(v >> 12) & 63], kBase64[(v >> 6) & 63], '='};
    }
    return out;
}

std::vector<std::string> Shop::methods() const {
    return {"createCaptcha", "use_gift_code",  "cash_out_card",
            "BuyShopItem",   "purchase_money", "exchange_charging_bonus"};
}

// The names tested here have to match the list in methods(); a name missing here falls through
// without any answer from this class.
void Shop::handle(const Request& request) {
    if (request.method == "createCaptcha") return createCaptcha(request);
    if (request.method == "use_gift_code") return useGiftCode(request);
    if (request.method == "cash_out_card") return cashOutCard(request);
    if (request.method == "BuyShopItem") return buyShopItem(request);
    if (request.method == "purchase_money") return purchaseMoney(request);
    if (request.method == "exchange_charging_bonus") return exchangeChargingBonus(request);
}

// The cast yields null when the lookup gives null or a handler of another type, so callers must
// test the result.
Shop* Shop::of(Standin& standin) { return dynamic_cast<Shop*>(standin.game("shop")); }

void Shop::createCaptcha(const Request& request) {
    std::string code;
    for (int i = 0; i < 4; ++i) code.push_back(char('0' + standin_.random().between(0, 9)));
    // The counter alone keeps identifiers distinct, since it grows with every captcha; the random
    // tail only varies the text. The first one starts with "cap1x", and its picture is seeded with
    // 2 because the counter has already moved on.
    const std::string id =
        "cap" + std::to_string(nextCaptcha_++) + "x" + std::to_string(standin_.random().between(1000, 9999));
    captchas_[id] = {request.player->id, code};
    standin_.reply(request, {{"CaptchaId", id}, {"PngImage", base64(captchaPng(code, nextCaptcha_))}});
}

bool Shop::checkCaptcha(PlayerId player, const std::string& id, const std::string& digits) {
    auto it = captchas_.find(id);
    if (it == captchas_.end()) return false;
    // The comparison must come before the erase, which invalidates the iterator. The entry goes
    // even if another player sent the identifier.
    const bool right = it->second.player == player && it->second.code == digits;
    captchas_.erase(it);
    return right;
}

// Only looks, so the captcha can still be answered through checkCaptcha() afterwards.
std::optional<std::string> Shop::captchaCode(const std::string& id) const {
    auto it = captchas_.find(id);
    if (it == captchas_.end()) return std::nullopt;
    return it->second.code;
}

// A player who has never exchanged has no entry yet and is reported with the starting points;
// nothing is stored by asking.
std::int64_t Shop::bonusPoints(PlayerId player) const {
    auto it = bonus_.find(player);
    return it == bonus_.end() ? kBonusStart : it->second;
}

void Shop::useGiftCode(const Request& request) {
    const std::string code = request.data["code"].str();
    for (const auto& gift : kGifts) {
        if (code != gift.code) continue;
        // The insert is both the test and the mark: it fails if this player already used the code.
        // Since it comes before the credit, a repeated request adds nothing, while other players
        // can still use the same code.
        if (!giftsUsed_[request.player->id].insert(code).second)
            return standin_.refuse(request, "Mã quà tặng này bạn đã sử dụng.");
        request.player->money += gift.viz;
        standin_.notifyPlayer(request.player->id);
        return standin_.reply(request, {{"msg", "Nhận quà thành công: <font color='#0F7541' bold='true'>+" +
                                                    grouped(gift.viz) + " VIZ</font> đã được cộng vào tài khoản."}});
    }
    standin_.refuse(request, "Mã quà tặng không đúng hoặc đã hết hạn.");
}

// Takes the amount or refuses the request itself, so on false the caller must return without
// answering again. The amount must not be negative, as subtracting it would add money; callers
// derive it from the tables. Call it after all other checks, because nothing here gives the money
// back.
bool Shop::pay(const Request& request, std::int64_t amount) {
    if (request.player->money < amount) {
        standin_.refuse(request, kNotEnough);
        return false;
    }
    request.player->money -= amount;
    standin_.notifyPlayer(request.player->id);
    return true;
}

void Shop::cashOutCard(const Request& request) {
    const std::string carrier = request.data["card_type"].str();
    const std::int64_t value = request.data["value"].i64();
    bool knownCarrier = false, knownValue = false;
    for (const char* c : kCarriers) knownCarrier |= carrier == c;
    for (auto v : kCards) knownValue |= value == v;
    // Requiring an exact match with the tables also rules out zero and negative values before a
    // price is worked out from the client's number.
    if (!knownCarrier || !knownValue) return standin_.refuse(request, "Loại thẻ không hợp lệ.");
    // The card costs more VIZ than its face value: a 10000 card takes 18000.
    if (!pay(request, std::int64_t(double(value) * kCashoutRate))) return;
    const std::string serial = std::to_string(standin_.random().between(100000000, 999999999));
    // Nine digits and four digits joined make thirteen; the lower bounds keep either part from
    // coming out shorter.
    const std::string number = std::to_string(standin_.random().between(100000000, 999999999)) +
                               std::to_string(standin_.random().between(1000, 9999));
    if (auto* mail = Mail::of(standin_))
        mail->deliver(
            request.player->id, "payment_accepted",
            {{"card_codem", carrier + " " + grouped(value) + "đ"}, {"card_number", number}, {"serial_code", serial}},
            "type2");
    standin_.reply(request, {{"msg", "Yêu cầu đổi thẻ " + carrier + " " + grouped(value) +
                                         "đ đã được duyệt.<br/>Thông tin thẻ đã được gửi vào hộp thư của bạn."}});
}

void Shop::buyShopItem(const Request& request) {
    const std::int64_t id = request.data["item_id"].i64();
    for (const auto& item : kItems) {
        if (item.id != id) continue;
        // The price comes from the table and not from the request: item 1 costs 5000000 * (1 -
        // 0.1) = 4500000. The cast drops any fraction.
        const auto price = std::int64_t(double(item.price) * (1 - item.discount));
        if (!pay(request, price)) return;
        // The letter is optional: without the Mail game the purchase still completes and is
        // answered.
        if (auto* mail = Mail::of(standin_))
            mail->deliver(request.player->id, "raw",
                          {{"title", std::string("Đơn hàng ") + item.name},
                           {"content", "Người nhận: " + request.data["buyer_name"].str() + " - " +
                                           request.data["buyer_phone"].str() +
                                           "<br/>Địa chỉ: " + request.data["buyer_address"].str()}},
                          "type2", true);
        return standin_.reply(request, {{"item_id", id}});
    }
    standin_.refuse(request, "Vật phẩm không tồn tại.");
}

void Shop::purchaseMoney(const Request& request) {
    // Card payments belong to TopUp, which then answers the request itself. If that game is
    // absent, the type falls through to the refusal below.
    if (auto* topUp = TopUp::of(standin_); topUp && request.data["purchase_type"].str() == "c2cPayCard")
        return topUp->payCard(request);
    if (request.data["purchase_type"].str() != "iapAndroid")
        return standin_.refuse(request, "Hình thức nạp này chưa được hỗ trợ.");
    // The receipt arrives as a string that itself holds JSON, hence the second parse.
    const eng::Json receipt = eng::parseJson(request.data["receipt"].str());
    const eng::JsonView r(receipt);
    const std::string product = r["productId"].str(), order = r["orderId"].str();
    // Accepts exactly "goi1do" to "goi4do". The length is tested first so that product[3] exists
    // when it is read.
    if (product.size() != 6 || !product.starts_with("goi") || product[3] < '1' || product[3] > '4' ||
        !product.ends_with("do"))
        return standin_.refuse(request, "Gói nạp không hợp lệ.");
    // Comes after the product check, so a refused product does not use up its order number. The
    // set is shared by all players: an order number pays once, whoever sends it.
    if (order.empty() || !orders_.insert(order).second) return standin_.refuse(request, "Giao dịch đã được xử lý.");
    // The digit in the name is the multiplier: "goi3do" credits 54000, and the record below
    // divides by 18000 to get 3 back and becomes "iap_69000".
    const std::int64_t viz = 18000 * (product[3] - '0');
    request.player->money += viz;
    if (auto* mail = Mail::of(standin_)) mail->record(request.player->id, "iap_" + std::to_string(viz / 18000 * 23000));
    standin_.notifyPlayer(request.player->id);
    standin_.reply(request, {{"added_money", viz}});
}

void Shop::exchangeChargingBonus(const Request& request) {
    // Checking the captcha uses it up, so a player who is then refused for lack of points needs a
    // new one for the next attempt.
    if (!checkCaptcha(request.player->id, request.data["captchaId"].str(), request.data["captchaDigits"].str()))
        return standin_.refuse(request, kWrongCaptcha);
    // try_emplace stores the starting points on the first exchange and leaves an existing count
    // alone. The reference lets the subtraction below change the stored value directly.
    auto& points = bonus_.try_emplace(request.player->id, kBonusStart).first->second;
    if (points < kBonusStep) return standin_.refuse(request, "Bạn chưa đủ 100 điểm tích lũy để đổi.");
    points -= kBonusStep;
    request.player->money += kBonusPrize;
    standin_.notifyPlayer(request.player->id);
    standin_.reply(request, {{"msg", "Đổi điểm thành công"}, {"added_money", kBonusPrize}});
}

// Sends the price before the discount with the rate beside it; buyShopItem() applies the rate when
// charging. The address built here has the form that picture() takes apart.
eng::Json Shop::shopItems(const std::string& base) {
    eng::Json list = eng::Json::array();
    for (const auto& item : kItems)
        list.push_back({{"id", item.id},
                        {"name", item.name},
                        {"price", item.price},
                        {"discount_rate", item.discount},
                        {"url", base + "/shopitem/" + item.picture + ".png"}});
    return list;
}

// The keys differ from the field names: the area goes out as "address" and the phone as "phone2".
eng::Json Shop::sellingAgencies() {
    eng::Json list = eng::Json::array();
    for (const auto& agent : kAgents)
        list.push_back({{"username", agent.username},
                        {"bank_account__name", agent.name},
                        {"phone2", agent.phone},
                        {"address", agent.area}});
    return list;
}

std::optional<std::string> Shop::picture(const std::string& folder, std::string_view path) {
    constexpr std::string_view kPrefix = "/shopitem/", kSuffix = ".png";
    if (folder.empty() || !path.starts_with(kPrefix) || !path.ends_with(kSuffix)) return std::nullopt;
    // The lengths cannot underflow: the prefix ends in a slash and the suffix has none, so the two
    // cannot overlap and the path holds at least both.
    const std::string_view name = path.substr(kPrefix.size(), path.size() - kPrefix.size() - kSuffix.size());
    if (name.empty()) return std::nullopt;
    // Letters only means no dots or slashes, and also no digits or capitals. The cast is needed
    // because islower() is undefined for negative char values other than EOF.
    for (char c : name)
        if (!std::islower(static_cast<unsigned char>(c))) return std::nullopt; // nothing that leaves the folder
    std::ifstream file(folder + "/" + std::string(name) + ".png", std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Paints into an RGB buffer in layers, paper noise first, then strokes, then digits, each
// overwriting what lies below. The randomness comes from the seed alone, so the same code and seed
// give the same pixels.
std::string Shop::captchaPng(const std::string& code, std::uint64_t seed) {
    constexpr int kW = 150, kH = 64, kCell = 6;
    std::vector<std::uint8_t> rgb(std::size_t(kW * kH * 3));
    std::uint64_t state = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Uses the upper bits because the low bits of a generator modulo a power of two repeat
        // after short periods.
        return std::uint32_t(state >> 33);
    };
    auto put = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        // Drops points outside the picture, which the slanted strokes rely on: with slope 2 a
        // stroke has moved 7 pixels down by the right edge.
        if (x < 0 || y < 0 || x >= kW || y >= kH) return;
        auto* p = &rgb[std::size_t((y * kW + x) * 3)];
        p[0] = r, p[1] = g, p[2] = b;
    };
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const auto n = std::uint8_t(next() % 28);
            put(x, y, std::uint8_t(236 - n), std::uint8_t(232 - n), std::uint8_t(214 - n / 2));
        }
    for (int line = 0; line < 5; ++line) { // light strokes across, under the digits
        int y = int(next() % kH);
        const int slope = int(next() % 5) - 2;
        for (int x = 0; x < kW; ++x) put(x, y + slope * x / 40, 170, 150, 120);
    }
    // Centres the code: each digit takes 5 * 6 + 6 = 36 pixels, so four take 144 and the first
    // starts at x = 3.
    const int left = (kW - int(code.size()) * (5 * kCell + 6)) / 2;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] < '0' || code[i] > '9') continue;
        const auto& glyph = kDigits[std::size_t(code[i] - '0')];
        // The top varies from 8 to 15. Rows start about 5.25 pixels apart while a cell is 6 high,
        // so they overlap without gaps; the last row starts 31 below the top and ends at 51 at the
        // lowest, inside the 64.
        const int x0 = left + int(i) * (5 * kCell + 6), y0 = 8 + int(next() % 8);
        const std::uint8_t shade = std::uint8_t(30 + next() % 60);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (glyph[std::size_t(row)] & (0x10 >> col))
                    for (int dy = 0; dy < kCell; ++dy)
                        for (int dx = 0; dx < kCell; ++dx)
                            put(x0 + col * kCell + dx, y0 + row * kCell * 7 / 8 + dy, shade, std::uint8_t(shade / 3),
                                std::uint8_t(shade / 2));
    }
    std::string png;
    stbi_write_png_to_func(appendBytes, &png, kW, kH, 3, rgb.data(), kW * 3);
    return png;
}

} // namespace standin
