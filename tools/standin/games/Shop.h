#pragma once

#include "GameHandler.h"

#include "engine/core/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace standin {

class Standin;

/// The cashier's share of the stand-in: captcha pictures that it checks, the shop's items (with
/// pictures) and selling agents over HTTP, gift codes, phone cards and goods for VIZ, store packs,
/// and the exchange of bonus points. Every amount is play money.
class Shop final : public GameHandler {
public:
    explicit Shop(Standin& standin) : standin_(standin) {}

    [[nodiscard]] std::vector<std::string> methods() const override;
    void handle(const Request& request) override;

    /// Whether `digits` reads the captcha `id` that this player was shown; an identifier answers once,
    /// right or wrong.
    bool checkCaptcha(PlayerId player, const std::string& id, const std::string& digits);
    /// The code of a captcha shown to the player, for tests; none when unknown.
    [[nodiscard]] std::optional<std::string> captchaCode(const std::string& id) const;
    [[nodiscard]] std::int64_t bonusPoints(PlayerId player) const;

    /// {list of items}: id, name, price, discount_rate and the address of its picture under `base`.
    [[nodiscard]] static eng::Json shopItems(const std::string& base);
    [[nodiscard]] static eng::Json sellingAgencies();
    /// The PNG of the shop picture that `path` ("/shopitem/NAME.png") names, read from `folder`.
    [[nodiscard]] static std::optional<std::string> picture(const std::string& folder, std::string_view path);
    /// Standard Base64 of `bytes`, as the captcha pictures go out.
    [[nodiscard]] static std::string base64(const std::string& bytes);
    /// A PNG of `code` in dark digits over light noise, as the captcha shows it.
    [[nodiscard]] static std::string captchaPng(const std::string& code, std::uint64_t seed);

    static Shop* of(Standin& standin);

private:
    void createCaptcha(const Request& request);
    void useGiftCode(const Request& request);
    void cashOutCard(const Request& request);
    void buyShopItem(const Request& request);
    void purchaseMoney(const Request& request);
    void exchangeChargingBonus(const Request& request);
    bool pay(const Request& request, std::int64_t amount);

    struct Captcha {
        PlayerId player = 0;
        std::string code;
    };
    Standin& standin_;
    std::map<std::string, Captcha> captchas_;
    std::map<PlayerId, std::set<std::string>> giftsUsed_;
    std::map<PlayerId, std::int64_t> bonus_;
    std::set<std::string> orders_;
    std::uint64_t nextCaptcha_ = 1;
};

} // namespace standin
