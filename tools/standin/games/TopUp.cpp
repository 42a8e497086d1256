/*
 * Turns phone cards, VIZ and bank choices into account changes or a payment address. Requests
 * enter at handle, which branches on the method name; a plain card payment comes in through
 * payCard. Both card paths go through acceptCard, which checks the shop's captcha and marks the
 * serial as used. A Viettel card then takes a second step: viettelCard stores the VIZ owed in
 * pending_ under a transaction id, newStepCaptcha can replace the picture's code, and step2
 * removes the entry and pays. The exchange and the bank gateway keep no state of their own here.
 */
#include "TopUp.h"

#include "Catalogue.h"
#include "Shop.h"
#include "Standin.h"

#include <algorithm>
#include <cctype>

namespace standin {

namespace {
// The name must stay the same as the one TopUp::of looks up, or payCard and stepCode can't be
// reached through it.
const RegisterGame kTopUp("topup", [](Standin& s) { return std::make_unique<TopUp>(s); });

constexpr const char* kTopUpWrongCaptcha = "Mã xác nhận không đúng.";
constexpr const char* kTopUpBadCard = "Thẻ không hợp lệ hoặc đã được sử dụng.";
// The position is the meaning: cardValue indexes this by the card's first digit less one, so
// reordering changes what existing numbers are worth.
constexpr std::int64_t kTopUpCardValues[] = {10000, 20000, 30000, 50000, 100000, 200000, 300000, 500000};
constexpr std::int64_t kTopUpBankAmounts[] = {5000000, 1000000, 500000, 200000, 100000, 25000};
constexpr std::int64_t kTopUpXuPerViz = 10;
constexpr const char* kTopUpPaymentSite = "http://127.0.0.1:2095/thanh-toan";

struct TopUpRate {
    const char* label;
    std::int64_t value;
    int bonus; // percent
};
// Read by both rates() and viettelCard, so the values offered to the client and the values
// accepted from it can't drift apart.
constexpr TopUpRate kTopUpRates[] = {{"10K", 10000, 0},    {"20K", 20000, 0},    {"30K", 30000, 5},
                                     {"50K", 50000, 10},   {"100K", 100000, 15}, {"200K", 200000, 15},
                                     {"300K", 300000, 18}, {"500K", 500000, 20}, {"1M", 1000000, 25}};

bool topUpPlainCode(const std::string& text, std::size_t least, std::size_t most) {
    // Both bounds are inclusive. The characters pass as unsigned char because std::isalnum is
    // undefined for negative values, which UTF-8 bytes would give as plain char.
    return text.size() >= least && text.size() <= most &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string topUpEncoded(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text)
        if (std::isalnum(c))
            out.push_back(char(c));
        else
            out += {'%', kHex[c >> 4], kHex[c & 15]};
    // Each byte outside letters and digits becomes a percent sign and two hex digits, so a space
    // gives %20 and a two-byte UTF-8 letter gives two such groups.
    return out;
}
} // namespace

std::vector<std::string> TopUp::methods() const {
    return {"loangNgoangPayCard", "purchase_money_new_captcha", "purchase_money_step2", "purchase_test_money",
            "purchase_pay_trust_88bank"};
}

void TopUp::handle(const Request& request) {
    // Names here must match those in methods(); a method without a branch falls out of the
    // function with no reply.
    if (request.method == "loangNgoangPayCard") return viettelCard(request);
    if (request.method == "purchase_money_new_captcha") return newStepCaptcha(request);
    if (request.method == "purchase_money_step2") return step2(request);
    if (request.method == "purchase_test_money") return exchange(request);
    if (request.method == "purchase_pay_trust_88bank") return bankGateway(request);
}

TopUp* TopUp::of(Standin& standin) { return dynamic_cast<TopUp*>(standin.game("topup")); }

std::int64_t TopUp::cardValue(const std::string& number) {
    if (number.empty() || number[0] < '1' || number[0] > '8') return 0;
    return kTopUpCardValues[number[0] - '1'];
}

eng::Json TopUp::rates() {
    eng::Json rate = eng::Json::array(), buttons = eng::Json::object();
    for (const auto& r : kTopUpRates) {
        // The bonus is whole percent on top of the face value: 30000 at 5 gives 30000 + 1500 =
        // 31500.
        rate.push_back({{"v", r.value}, {"k", r.value + r.value * r.bonus / 100}, {"b", r.bonus}});
        buttons[r.label] = r.value;
    }
    return {{"error", 0},
            {"rate", rate},
            {"note", "<font color='#FFE000'>Lưu ý:</font> chọn đúng mệnh giá thẻ. Thẻ có mệnh giá khác với "
                     "mệnh giá đã chọn sẽ không được cộng VIZ."},
            {"button", buttons}};
}

std::string TopUp::stepCode(const std::string& transaction) const {
    // Uses find because operator[] would add an empty entry for an unknown transaction.
    auto it = pending_.find(transaction);
    return it == pending_.end() ? std::string() : it->second.code;
}

// Answers the request itself on refusal and stays silent on success, so a caller returns at once
// on 0 and must otherwise send the reply.
std::int64_t TopUp::acceptCard(const Request& request) {
    auto* shop = Shop::of(standin_);
    if (!shop ||
        !shop->checkCaptcha(request.player->id, request.data["captchaId"].str(), request.data["captchaDigits"].str())) {
        standin_.refuse(request, kTopUpWrongCaptcha);
        return 0;
    }
    const std::string vendor = request.data["vendor"].str(), serial = request.data["serial_code"].str(),
                      number = request.data["card_number"].str();
    const bool knownVendor = vendor == "VT" || vendor == "VP" || vendor == "MB";
    const std::int64_t value = cardValue(number);
    // The serial is looked up together with its vendor, so the same digits from two vendors count
    // as two cards. It is recorded below once all checks have passed, which leaves a card refused
    // for its form free to be tried again.
    if (!knownVendor || !topUpPlainCode(serial, 8, 15) || !topUpPlainCode(number, 10, 15) || !value ||
        usedSerials_.count(vendor + serial)) {
        standin_.refuse(request, kTopUpBadCard);
        return 0;
    }
    usedSerials_.insert(vendor + serial);
    return value;
}

void TopUp::payCard(const Request& request) {
    const std::int64_t value = acceptCard(request);
    if (!value) return;
    request.player->money += value;
    standin_.notifyPlayer(request.player->id);
    standin_.reply(request, {{"amount", value}});
}

std::string TopUp::stepPicture(std::string& code) {
    code.clear();
    for (int i = 0; i < 4; ++i) code.push_back(char('0' + standin_.random().between(0, 9)));
    return Shop::base64(Shop::captchaPng(code, nextTransaction_ * 7919 + std::uint64_t(code[0])));
}

void TopUp::viettelCard(const Request& request) {
    // The value and vendor are checked before acceptCard, so a request that fails on them uses up
    // neither the captcha nor the serial.
    const std::int64_t money = request.data["money"].i64();
    const TopUpRate* rate = nullptr;
    for (const auto& r : kTopUpRates)
        if (r.value == money) rate = &r;
    if (!rate) return standin_.refuse(request, "Mệnh giá không hợp lệ.");
    if (request.data["vendor"].str() != "VT") return standin_.refuse(request, kTopUpBadCard);
    if (!acceptCard(request)) return;
    const std::string id = "GD" + std::to_string(100000 + nextTransaction_++);
    // A chosen value of 50000 with its bonus of 10 percent is held as 55000 VIZ; nothing reaches
    // the account until step2.
    Pending pending{request.player->id, money + money * rate->bonus / 100, {}};
    // Must run before the entry is copied into pending_, as it writes the code that step2 will
    // compare with.
    const std::string picture = stepPicture(pending.code);
    pending_[id] = pending;
    standin_.reply(request, eng::Json::object());
    standin_.push(request.link, "loangNgoangPayCardResponse", {{"captchaImage", picture}, {"id_giaodich", id}});
    standin_.push(request.link, "loadCaptcha", eng::Json::object()); // the shop's captcha was spent
}

void TopUp::newStepCaptcha(const Request& request) {
    auto it = pending_.find(request.data["id_giaodich"].str());
    if (it == pending_.end() || it->second.player != request.player->id)
        return standin_.refuse(request, "Giao dịch không tồn tại.");
    // The code is rewritten inside the stored entry, so the former picture's answer stops working
    // while the id and the amount stay.
    standin_.reply(request, {{"newCaptchaImage", stepPicture(it->second.code)}});
}

void TopUp::step2(const Request& request) {
    auto it = pending_.find(request.data["id_giaodich"].str());
    if (it == pending_.end() || it->second.player != request.player->id)
        return standin_.refuse(request, "Giao dịch không tồn tại.");
    // Copied first because erase destroys the entry. It goes whatever the answer is, so a wrong or
    // empty one ends the transaction and a repeated request can't pay twice.
    const Pending pending = it->second;
    pending_.erase(it);
    const std::string answer = request.data["captchaAnswer"].str();
    if (answer.empty()) return standin_.reply(request, {{"cancelled", true}});
    if (answer != pending.code) return standin_.refuse(request, kTopUpWrongCaptcha);
    request.player->money += pending.viz;
    standin_.notifyPlayer(request.player->id);
    standin_.reply(request, {{"amount", pending.viz}});
}

void TopUp::exchange(const Request& request) {
    const std::int64_t chip = request.data["chip"].i64();
    if (chip <= 0) return standin_.refuse(request, "Số VIZ muốn đổi không hợp lệ.");
    if (request.player->money < chip) return standin_.refuse(request, "err:not_enough_money");
    // The bonus tiers of the exchange: 5 % more XU from 100.000 VIZ, 10 % from 1.000.000.
    const std::int64_t base = chip * kTopUpXuPerViz;
    // The higher tier is tested first: 1000000 VIZ give 10000000 + 1000000 XU, 100000 give 1000000
    // + 50000, and 99999 give a plain 999990.
    const std::int64_t xu = base + (chip >= 1000000 ? base / 10 : chip >= 100000 ? base / 20 : 0);
    request.player->money -= chip;
    request.player->testMoney += xu;
    standin_.notifyPlayer(request.player->id);
    standin_.reply(request, {{"test_money", xu}});
}

void TopUp::bankGateway(const Request& request) {
    const std::int64_t amount = request.data["amount"].i64();
    const std::string bank = request.data["bank_code"].str();
    const bool knownAmount =
        std::find(std::begin(kTopUpBankAmounts), std::end(kTopUpBankAmounts), amount) != std::end(kTopUpBankAmounts);
    if (!knownAmount || !eng::JsonView(Catalogue::banks()).has(bank))
        return standin_.refuse(request, "Ngân hàng hoặc số tiền không hợp lệ.");
    // No balance changes here; the client just receives the address to open.
    standin_.reply(request, {{"UrlToPaymentSite", std::string(kTopUpPaymentSite) + "?bank=" + topUpEncoded(bank) +
                                                      "&amount=" + std::to_string(amount)}});
}

} // namespace standin
