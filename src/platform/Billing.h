#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// A completed purchase as the store records it: the item, the record as JSON text and the store's
/// signature of that text.
struct StorePurchase {
    std::string itemId;
    std::string record;
    std::string signature;
};

/// The notices of the store's billing service, delivered on the loop's thread after the call that
/// caused them has returned.
struct BillingListener {
    std::function<void()> ready;
    std::function<void()> unsupported;
    std::function<void(const std::vector<StorePurchase>& owned)> inventory;
    std::function<void(const std::string& error)> inventoryFailed;
    std::function<void(const std::vector<StorePurchase>& purchases)> purchased;
    std::function<void(const std::string& itemId, const std::string& error)> purchaseFailed;
    std::function<void(const std::string& itemId)> consumed;
    std::function<void(const std::string& itemId, const std::string& error)> consumeFailed;
};

/// A phone store's in-app billing of consumable items.
class StoreBilling {
public:
    virtual ~StoreBilling() = default;
    /// Whether this device can bill at all; without it nothing else may be called.
    [[nodiscard]] virtual bool supported() const = 0;
    virtual void start(const std::string& publicKey, BillingListener listener) = 0;
    /// The items owned and not yet consumed.
    virtual void loadInventory() = 0;
    virtual void purchase(const std::string& itemId) = 0;
    virtual void consume(const std::string& itemId) = 0;
};

} // namespace platform
