#pragma once

#include "GameHandler.h"

#include "engine/core/Json.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace standin {

class Standin;

/// The top-up's share of the stand-in: phone cards behind the shop's captcha, Viettel cards of a
/// chosen value that wait on a second step with a captcha of their own, the exchange of VIZ into XU,
/// the bank gateway's payment site and the card rates over HTTP. A card's first digit gives its
/// value (1 to 8: 10.000 to 500.000 đồng, 0 and 9 are no card), and each serial pays once. Every
/// amount is play money.
class TopUp final : public GameHandler {
public:
    explicit TopUp(Standin& standin) : standin_(standin) {}

    [[nodiscard]] std::vector<std::string> methods() const override;
    void handle(const Request& request) override;
    /// A card with the shop's captcha ("purchase_money" of "c2cPayCard"), which the shop hands on.
    void payCard(const Request& request);

    /// The value of a card, from its number's first digit; 0 for no card.
    [[nodiscard]] static std::int64_t cardValue(const std::string& number);
    /// "/getRate": the Viettel card's rates with their bonuses, a note and the value buttons.
    [[nodiscard]] static eng::Json rates();
    /// The code of a pending second step's picture, for tests; "" when there is none.
    [[nodiscard]] std::string stepCode(const std::string& transaction) const;

    static TopUp* of(Standin& standin);

private:
    void viettelCard(const Request& request);
    void newStepCaptcha(const Request& request);
    void step2(const Request& request);
    void exchange(const Request& request);
    void bankGateway(const Request& request);
    /// Checks the captcha and the card's form; refuses and gives 0 when either is wrong.
    std::int64_t acceptCard(const Request& request);
    std::string stepPicture(std::string& code);

    struct Pending {
        PlayerId player = 0;
        std::int64_t viz = 0;
        std::string code;
    };
    Standin& standin_;
    std::set<std::string> usedSerials_;
    std::map<std::string, Pending> pending_;
    std::uint64_t nextTransaction_ = 1;
};

} // namespace standin
