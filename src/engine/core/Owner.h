#pragma once

#include "engine/core/LiveCounts.h"

#include <memory>

namespace eng {

/// Anything that owns callbacks: listeners, timers, tweens and loads given an owner end when it goes.
/// `cancelOwned()` ends them early, so that a member Owner can serve as a group (a table's reset).
class Owner {
public:
    Owner() : alive_(std::make_shared<char>()), owned_(std::make_shared<Owned>()) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// Ends every callback owned so far; later ones are unaffected.
    void cancelOwned() { owned_ = std::make_shared<Owned>(); }

    /// Expires when this owner goes or cancels what it owns: what a callback checks before it runs.
    [[nodiscard]] std::weak_ptr<const void> callbackToken() const { return owned_; }
    /// Expires only when this owner goes: what a weak reference checks.
    [[nodiscard]] std::weak_ptr<const void> lifeToken() const { return alive_; }

    /// A dispatcher holds a listener of this owner: it counts as live until the owner's callbacks end
    /// or `dropListener` is called with its token, whichever comes first.
    void holdListener() const {
        if (!owned_) return; // going: the listener has ended already
        ++owned_->listeners;
        countLive(Live::Listeners, 1);
    }
    /// A dispatcher let go of a listener of `token` (a `callbackToken`) whose owner may still be there.
    static void dropListener(const std::weak_ptr<const void>& token) {
        if (auto owned = token.lock()) {
            --static_cast<const Owned*>(owned.get())->listeners;
            countLive(Live::Listeners, -1);
        }
    }

protected:
    /// Called first on destruction of a reference-counted owner, before any member is destroyed.
    void expire() {
        alive_.reset();
        owned_.reset();
    }

private:
    /// What the callbacks owned so far share; its going ends them, and their listeners stop counting.
    struct Owned {
        Owned() = default;
        Owned(const Owned&) = delete;
        Owned& operator=(const Owned&) = delete;
        ~Owned() { countLive(Live::Listeners, -listeners); }
        mutable std::int64_t listeners = 0;
    };

    std::shared_ptr<char> alive_;
    std::shared_ptr<Owned> owned_;
};

} // namespace eng
