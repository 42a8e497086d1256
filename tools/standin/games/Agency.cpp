// The VIZ trading of the stand-in: agents who sell and buy VIZ, the application to become one (an
// agent from the next login on), transfers of VIZ between players and to agents behind a captcha,
// messages to a player, and each player's history of transfers. Agents are kept here with ids
// beyond 32 bits; only players are accounts.
#include "Mail.h"
#include "Shop.h"
#include "Standin.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace standin {

// A named namespace: the games share unity batches.
namespace trading {

constexpr const char* kWrongCaptcha = "Mã xác nhận không đúng.";
constexpr const char* kNotEnough = "err:not_enough_money";
// The form has no rate, so `myAgencyInfo` gives this one to each registered player.
constexpr double kNewAgentRate = 1.2;

// The texts point at string literals, so copies of an agent share them without owning them.
// `sells` decides the list: true for sellers, false for buyers. Ids such as 8000000101 exceed 32
// bits, so `PlayerId` must stay wider than that.
struct Agent {
    PlayerId id;
    const char *holder, *number, *bank, *address, *email, *skype, *phone;
    double rate;
    std::int64_t money;
    bool sells;
};
// Some leave a contact out, as real agents do.
const Agent kAgents[] = {
    {8000000101, "NGUYỄN VĂN AN", "0451000123456", "VietComBank", "12 Hàng Bạc, Hà Nội", "an.daily@mail.vn", "daily.an",
     "0912345678", 1.2, 820'000'000, true},
    {8000000102, "TRẦN THỊ BÌNH", "19027788990011", "TechComBank", "45 Lê Lợi, TP. Hồ Chí Minh", "binh.viz@mail.vn", "",
     "0903456789", 1.25, 455'500'000, true},
    {8000000103, "LÊ MINH CHÂU", "3141592653", "BIDV", "8 Bạch Đằng, Đà Nẵng", "", "chau.daily", "", 1.18, 96'000'000,
     true},
    {8000000104, "PHẠM QUỐC DŨNG", "7100456789", "VietinBank", "3 Lạch Tray, Hải Phòng", "dung.mua@mail.vn", "dung.mua",
     "0988777666", 1.3, 1'250'000'000, false},
    {8000000105, "VÕ THỊ HOA", "060123987654", "SacomBank", "22 Hòa Bình, Cần Thơ", "hoa.ct@mail.vn", "", "0919246810",
     1.35, 310'000'000, false},
};

// Kept apart from the agents: a player who registers gets an entry in `myAgencyInfo` but does not
// appear in the lists of agents.
struct Registration {
    std::string holder, number, bank, address;
};

struct Transfer {
    PlayerId sender, target;
    std::int64_t amount;
    std::string time;
};

// Makes a repeatable time from a counter instead of the clock. Days run from 29 down to 10, one
// back per 900 minutes, and hours from 9 to 20. Minute 0 is day 29 at 09:00:00; minute 17600 has
// 17600 / 900 = 19, so day 10, hour 9 + 293 % 12 = 14, minute 20 and second 20.
std::string stamp(int minute) {
    char text[40];
    std::snprintf(text, sizeof text, "2026-12-%02dT%02d:%02d:%02d+07:00", 29 - (minute / 900) % 20,
                  9 + (minute / 60) % 12, minute % 60, (minute * 7) % 60);
    return text;
}

// One object holds agents, registrations and history, so a transfer changes what later lists show:
// it can raise an agent's money and adds a row to `history_`. The methods that register, transfer
// or send a message check the captcha before anything else.
class Agency final : public GameHandler {
public:
    explicit Agency(Standin& standin) : standin_(standin) {}

    [[nodiscard]] std::vector<std::string> methods() const override {
        return {"GetMyAgencyInfo", "RegisterAgency", "GetAgencies",       "GetSellers",
                "GetBuyers",       "TransferMoney",  "SendMsgToPlayerId", "AgencyTransferList"};
    }

    void handle(const Request& r) override {
        if (r.method == "GetMyAgencyInfo") return myAgencyInfo(r);
        if (r.method == "RegisterAgency") return registerAgency(r);
        if (r.method == "GetAgencies") return agencies(r);
        if (r.method == "GetSellers" || r.method == "GetBuyers") return partners(r, r.method == "GetSellers");
        if (r.method == "TransferMoney") return transferMoney(r);
        if (r.method == "SendMsgToPlayerId") return sendMessage(r);
        if (r.method == "AgencyTransferList") return transferList(r);
    }

private:
    // False as well when there is no shop to check against.
    bool captchaRight(const Request& r) {
        auto* shop = Shop::of(standin_);
        return shop && shop->checkCaptcha(r.player->id, r.data["captchaId"].str(), r.data["captchaDigits"].str());
    }

    // The player's own entry, under the player's id, once registered; nothing otherwise.
    void myAgencyInfo(const Request& r) {
        eng::Json data = eng::Json::object();
        if (auto it = registered_.find(r.player->id); it != registered_.end())
            data[std::to_string(r.player->id)] = {{"bank_account__name", it->second.holder},
                                                  {"bank_account_number", it->second.number},
                                                  {"bank_name", it->second.bank},
                                                  {"address", it->second.address},
                                                  {"email", ""},
                                                  {"skype", ""},
                                                  {"rate_viz_to_vnd", kNewAgentRate}};
        standin_.reply(r, data);
    }

    void registerAgency(const Request& r) {
        if (!captchaRight(r)) return standin_.refuse(r, kWrongCaptcha);
        // The holder's key has two underscores, here and in the replies, unlike the account
        // number's; the spelling must match what the client sends.
        Registration form{r.data["bank_account__name"].str(), r.data["bank_account_number"].str(),
                          r.data["bank_name"].str(), r.data["address"].str()};
        if (form.holder.empty() || form.number.empty() || form.bank.empty() || form.address.empty())
            return standin_.refuse(r, "Thông tin đăng ký chưa đầy đủ.");
        // A second registration replaces the first.
        registered_[r.player->id] = form;
        standin_.reply(r, {{"msg", "Đăng ký đại lý thành công."}});
    }

    // Same choice of agents as `partners`, under other field names.
    void agencies(const Request& r) {
        const bool sellers = r.data["isSeller"].boolean();
        eng::Json list = eng::Json::array();
        for (const auto& a : agents_)
            if (a.sells == sellers)
                list.push_back({{"player_id", a.id},
                                {"bank_account__name", a.holder},
                                {"bank_account_number", a.number},
                                {"address", a.address},
                                {"email", a.email},
                                {"bank_name", a.bank},
                                {"rate_viz_to_vnd", a.rate},
                                {"skype", a.skype},
                                {"money", a.money},
                                {"phone_number", a.phone}});
        standin_.reply(r, list);
    }

    // Serves both GetSellers and GetBuyers. The rate is cut to four characters of text: 1.25
    // becomes "1.250000", then "1.25", and 1.2 becomes "1.20"; two decimals need a rate below 10.
    // The username takes the id's last three digits, so 8000000101 is "daily101".
    void partners(const Request& r, bool sellers) {
        eng::Json list = eng::Json::array();
        for (const auto& a : agents_)
            if (a.sells == sellers)
                list.push_back({{"Id", a.id},
                                {"Username", "daily" + std::to_string(a.id % 1000)},
                                {"DisplayName", a.holder},
                                {"TenChuTaiKhoan", a.holder},
                                {"Email", a.email},
                                {"DienThoai", a.phone},
                                {"SoTaiKhoanNganHang", a.number},
                                {"TenNganHang", a.bank},
                                {"TiGia", std::to_string(a.rate).substr(0, 4)},
                                {"Money", a.money}});
        standin_.reply(r, list);
    }

    // The checks come before the first change, so a refused transfer alters no balance and leaves
    // no history.
    void transferMoney(const Request& r) {
        if (!captchaRight(r)) return standin_.refuse(r, kWrongCaptcha);
        const eng::JsonView target = r.data["targetPlayerId"], amountValue = r.data["moneyAmount"];
        if (!target.isNumber() || !amountValue.isNumber())
            return standin_.refuse(r, "ID người nhận hoặc số VIZ không hợp lệ.");
        const PlayerId targetId = target.i64();
        const std::int64_t amount = amountValue.i64();
        Account* account = standin_.accounts().byId(targetId);
        Held* toAgent = agent(targetId);
        if ((!account && !toAgent) || targetId == r.player->id) return standin_.refuse(r, "Người nhận không tồn tại.");
        // Rejects fractions: 1.5 equals no whole number, so the comparison with the amount as a
        // double fails. Zero and below are refused too, since a negative amount would take money
        // from the recipient.
        if (amount <= 0 || double(amount) != amountValue.num()) return standin_.refuse(r, "Số VIZ không hợp lệ.");
        if (r.player->money < amount) return standin_.refuse(r, kNotEnough);
        // Sending 1,000 to agent 8000000101 takes 1,000 from the player and raises the agent's
        // initial 820,000,000 to 820,001,000.
        r.player->money -= amount;
        if (account) account->money += amount;
        if (toAgent) toAgent->money += amount;
        // Appended last, as `transferList` reads from the end. The first transfer is stamped with
        // minute 0, the next with minute 1, which is 09:01:07.
        history_.push_back({r.player->id, targetId, amount, stamp(minute_++)});
        // Comes after both balances have changed. The recipient is notified too if it is an
        // account; for an agent it is the sender alone.
        standin_.notifyPlayer(r.player->id);
        if (account) {
            standin_.notifyPlayer(account->id);
            // Without a mail handler the transfer still stands; the recipient just gets no letter.
            if (auto* mail = Mail::of(standin_))
                mail->deliver(
                    account->id, "raw",
                    {{"title", "Bạn nhận được " + std::to_string(amount) + " VIZ"}, {"content", r.data["note"].str()}});
        }
        standin_.reply(r, {{"money", r.player->money}});
    }

    void sendMessage(const Request& r) {
        if (!captchaRight(r)) return standin_.refuse(r, kWrongCaptcha);
        const PlayerId targetId = r.data["targetId"].i64();
        Account* account = standin_.accounts().byId(targetId);
        Held* toAgent = agent(targetId);
        if (!account && !toAgent) return standin_.refuse(r, "Người nhận không tồn tại.");
        // An agent keeps the content alone; a player's mail gets the title as well.
        if (toAgent) toAgent->inbox.push_back(r.data["msgContent"].str());
        if (account)
            if (auto* mail = Mail::of(standin_))
                mail->deliver(account->id, "raw",
                              {{"title", r.data["msgTitle"].str()}, {"content", r.data["msgContent"].str()}});
        standin_.reply(r, eng::Json::object());
    }

    void transferList(const Request& r) {
        seedHistory(r.player->id);
        const bool sent = r.data["isSelling"].boolean();
        // Clamped before the cast, as a negative number would become a huge unsigned one.
        const auto limit = std::size_t(std::max<std::int64_t>(0, r.data["limit"].i64()));
        const auto offset = std::size_t(std::max<std::int64_t>(0, r.data["offset"].i64()));
        eng::Json list = eng::Json::array();
        std::size_t seen = 0;
        for (auto it = history_.rbegin(); it != history_.rend() && list.size() < limit; ++it) {
            // `seen` counts just this player's rows in the wanted direction, since the left side
            // of the || passes over the others first. For a newly seeded player's received
            // transfers, offset 1 and limit 2 skip the one from agent 8000000103 and list those
            // from 8000000102 and 8000000101.
            if ((sent ? it->sender : it->target) != r.player->id || seen++ < offset) continue;
            list.push_back({{"sender_id", it->sender},
                            {"target_id", it->target},
                            {"amount_viz", it->amount},
                            {"created_time", it->time}});
        }
        standin_.reply(r, {{"list", list}});
    }

    // A player who asks for the first time finds a few older transfers with the agents.
    void seedHistory(PlayerId player) {
        // The insert tells whether the player is new, so the rows are added once. They change no
        // balance.
        if (!seeded_.insert(player).second) return;
        const struct {
            PlayerId sender, target;
            std::int64_t amount;
            int minute;
        } kPast[] = {
            {8000000101, player, 1'200'000, 17600}, {player, 8000000104, 500'000, 17250},
            {8000000102, player, 250'000, 16900},   {player, 8000000105, 2'000'000, 16300},
            {8000000103, player, 75'000, 15800},
        };
        // The times share one fixed-width form, so comparing the texts compares the times, and the
        // seeded rows of days 10 to 12 go before a transfer already made on day 29.
        for (const auto& p : kPast) history_.push_back({p.sender, p.target, p.amount, stamp(p.minute)});
        // The newest last, so that the list (newest first) starts with them in order.
        std::stable_sort(history_.begin(), history_.end(),
                         [](const Transfer& a, const Transfer& b) { return a.time < b.time; });
    }

    struct Held : Agent {
        std::vector<std::string> inbox;
    };
    // Copies the constant table, so that money and inbox can change per handler. It fills
    // `agents_` and is unrelated to `seeded_`, which notes the players whose history has been
    // filled.
    static std::vector<Held> seeded() {
        std::vector<Held> out;
        for (const auto& a : kAgents) out.push_back(Held{a, {}});
        return out;
    }

    Standin& standin_;
    std::vector<Held> agents_ = seeded();
    std::map<PlayerId, Registration> registered_;
    std::vector<Transfer> history_;
    std::set<PlayerId> seeded_;
    // Counts transfers, not time: it goes up by one for each.
    int minute_ = 0;

    // Null when the id is no agent's. The pointer into `agents_` stays valid because the vector is
    // not resized after construction.
    Held* agent(PlayerId id) {
        for (auto& a : agents_)
            if (a.id == id) return &a;
        return nullptr;
    }
};

// Built at static initialisation, with the factory for the handler under its name.
const RegisterGame kAgency("agency", [](Standin& s) { return std::make_unique<Agency>(s); });

} // namespace trading
} // namespace standin
