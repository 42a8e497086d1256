#pragma once

#include "engine/core/Context.h"
#include "engine/core/Owner.h"
#include "platform/Billing.h"

#include <string>
#include <vector>

namespace game {

/// The one way to the phone store's billing of VIZ packs. Made on Android only, at start; inert on a
/// device without billing, where choosing a pack shows the not-supported notice. A purchase's record
/// goes to the game server ("purchase_money", "36"); a record that could not go is remembered by its
/// pack and player only, and sent once from the store's inventory after that player's next login.
/// An owned pack is consumed only once its record has gone, and then leaves `myPurchases`.
class GoogleInapp final : public eng::Owner {
public:
    static constexpr std::string_view NOT_SUPPORTED = "billing service not supported";

    GoogleInapp();
    static GoogleInapp& getInstall() { return eng::Context::current().instance<GoogleInapp>(); }

    /// An owned pack is consumed, else bought.
    void purchaseLevelPack(const std::string& id);

    /// What the store reported owned when it became ready, less what was consumed since, plus what
    /// was bought since.
    std::vector<platform::StorePurchase> myPurchases;

private:
    struct Pending {
        std::string pack;
        std::int64_t player = 0;
    };
    void onPurchased(const std::vector<platform::StorePurchase>& purchases);
    void onConsumed(const std::string& itemId);
    /// Sends the record now when the link is open and a player is logged in; else remembers it.
    void sendOrKeep(const platform::StorePurchase& purchase);
    static void send(const platform::StorePurchase& purchase);
    /// Sends the remembered records of the logged-in player that the inventory holds.
    void sendPending();
    [[nodiscard]] bool pendingFor(const std::string& pack) const;
    [[nodiscard]] static std::vector<Pending> loadPending();
    static void savePending(const std::vector<Pending>& pending);

    platform::StoreBilling* billing_;
    bool inventoryKnown_ = false;
    /// The player who chose the pack being bought, whose record it is.
    std::int64_t buyer_ = 0;
};

} // namespace game
