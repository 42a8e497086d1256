/*
 * Plays the store within the process. Each purchase or consumption changes the owned list at once,
 * while its answer goes to the listener through a timer of zero delay, so a caller's own call
 * returns before the callback runs. Answers reach nobody until start has stored the listener, and
 * a callback left unset is skipped.
 */
#include "game/controller/device/LocalBilling.h"

#include "engine/core/Context.h"
#include "engine/core/Json.h"

#include <algorithm>

namespace game {

void LocalBilling::later(std::function<void()> fn) { eng::Context::current().clock().after(*this, 0, std::move(fn)); }

void LocalBilling::start(const std::string&, platform::BillingListener listener) {
    listener_ = std::move(listener);
    later([this] {
        if (listener_.ready) listener_.ready();
    });
}

void LocalBilling::loadInventory() {
    later([this] {
        // The list is read when the timer fires, so a purchase made after the request is already
        // in the answer.
        if (listener_.inventory) listener_.inventory(owned);
    });
}

void LocalBilling::purchase(const std::string& itemId) {
    if (!failNext.empty()) {
        // The exchange empties failNext, so one error text fails one purchase and the next
        // succeeds.
        std::string error = std::exchange(failNext, {});
        return later([this, itemId, error] {
            if (listener_.purchaseFailed) listener_.purchaseFailed(itemId, error);
        });
    }
    // The counter keeps receipts apart: the first purchase gets order "LOCAL.1", the second
    // "LOCAL.2", even for the same item.
    const std::string order = "LOCAL." + std::to_string(++orders_);
    const eng::Json record = {{"orderId", order}, {"productId", itemId}, {"purchaseToken", order + "." + itemId}};
    platform::StorePurchase bought{itemId, eng::writeJson(record), "local-signature-" + order};
    owned.push_back(bought);
    later([this, bought] {
        if (listener_.purchased) listener_.purchased({bought});
    });
}

void LocalBilling::consume(const std::string& itemId) {
    auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.itemId == itemId; });
    if (it == owned.end())
        return later([this, itemId] {
            if (listener_.consumeFailed) listener_.consumeFailed(itemId, "item not owned");
        });
    owned.erase(it);
    consumedItems.push_back(itemId);
    later([this, itemId] {
        if (listener_.consumed) listener_.consumed(itemId);
    });
}

} // namespace game
