// The older personal-info dialog's share of the stand-in: the change of password, the payment
// history (card payouts) and the change of an agent's bank details behind a captcha.
#include "GameHandler.h"
#include "Shop.h"
#include "Standin.h"

#include <cstdio>

namespace standin {

namespace {

// Answers three account methods. `handle` refuses a request without a player before it chooses a
// branch, so the methods below use `r.player` unchecked. The names in `methods` and `handle` must
// agree: one without a branch would get no reply from here.
class AccountOlder final : public GameHandler {
public:
    explicit AccountOlder(Standin& standin) : standin_(standin) {}

    [[nodiscard]] std::vector<std::string> methods() const override {
        return {"update_password", "get_payment_history", "EditAgency"};
    }

    void handle(const Request& r) override {
        if (!r.player) return standin_.refuse(r, "Bạn chưa đăng nhập.");
        if (r.method == "update_password") return updatePassword(r);
        if (r.method == "get_payment_history") return paymentHistory(r);
        if (r.method == "EditAgency") return editAgency(r);
    }

private:
    void updatePassword(const Request& r) {
        const std::string password = r.data["password"].str();
        // Both checks come before the change, so a refusal leaves the old password in force.
        if (r.data["old_password"].str() != r.player->password) return standin_.refuse(r, "Mật khẩu cũ không đúng.");
        if (password.size() < 6) return standin_.refuse(r, "Mật khẩu mới phải có ít nhất 6 ký tự.");
        r.player->password = password;
        standin_.reply(r, eng::Json::object());
    }

    // Three payouts, the newest first; a page past them is empty.
    void paymentHistory(const Request& r) {
        static const struct {
            const char* provider;
            std::int64_t value;
            bool verified;
            const char* at;
        } kPayouts[] = {{"Viettel", 100000, true, "2026-12-28T20:15:04Z"},
                        {"Mobifone", 50000, false, "2026-12-27T09:02:40Z"},
                        {"Vinaphone", 200000, true, "2026-12-21T18:44:12Z"}};
        // The limit falls back to 7. Offset 1 with limit 1 gives the second payout alone; offset 3
        // starts past the end and gives an empty list. A negative offset starts at 0 but still
        // lowers the upper bound: -1 with limit 2 gives one row.
        const std::int64_t offset = r.data["offset"].i64(), limit = r.data["limit"].i64(7);
        eng::Json results = eng::Json::array();
        for (std::int64_t i = std::max<std::int64_t>(offset, 0);
             i < std::int64_t(std::size(kPayouts)) && i < offset + limit; ++i) {
            const auto& p = kPayouts[i];
            results.push_back({{"card_provider", p.provider},
                               {"card_value", p.value},
                               {"is_verified_by_admin", p.verified},
                               {"created_at", p.at}});
        }
        standin_.reply(r, {{"results", results}});
    }

    void editAgency(const Request& r) {
        // Without a shop no captcha can be checked, so the request is refused. The bank details
        // themselves are neither read nor stored.
        auto* shop = Shop::of(standin_);
        if (!shop || !shop->checkCaptcha(r.player->id, r.data["captchaId"].str(), r.data["captchaDigits"].str()))
            return standin_.refuse(r, "Mã xác nhận không đúng.");
        standin_.reply(r, {{"msg", "Cập nhật thông tin ngân hàng thành công."}});
    }

    Standin& standin_;
};

// Built at static initialisation, which hands over the name and the factory for the handler.
const RegisterGame kAccountOlder("account_older", [](Standin& s) { return std::make_unique<AccountOlder>(s); });

} // namespace

} // namespace standin
