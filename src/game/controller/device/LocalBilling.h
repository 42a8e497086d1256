#pragma once

#include "engine/core/Owner.h"
#include "platform/Billing.h"

#include <string>
#include <vector>

namespace game {

/// Store billing on a machine that has none: what `--platform and` and the tests use. Notices come
/// on the next turn of the clock. Every purchase succeeds unless `failNext` holds an error text; the
/// owned items live as long as this object, which stands in for the store's account.
class LocalBilling final : public platform::StoreBilling, public eng::Owner {
public:
    explicit LocalBilling(bool supported = true) : supported_(supported) {}

    [[nodiscard]] bool supported() const override { return supported_; }
    void start(const std::string& publicKey, platform::BillingListener listener) override;
    void loadInventory() override;
    void purchase(const std::string& itemId) override;
    void consume(const std::string& itemId) override;

    std::string failNext;
    std::vector<platform::StorePurchase> owned;
    std::vector<std::string> consumedItems;

private:
    void later(std::function<void()> fn);

    bool supported_;
    platform::BillingListener listener_;
    int orders_ = 0;
};

} // namespace game
