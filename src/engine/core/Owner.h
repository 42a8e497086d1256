#pragma once

#include <memory>

namespace eng {

/// Anything that owns callbacks: listeners, timers, tweens and loads given an owner end when it goes.
/// `cancelOwned()` ends them early, so that a member Owner can serve as a group (a table's reset).
class Owner {
public:
    Owner() : alive_(std::make_shared<char>()), owned_(std::make_shared<char>()) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// Ends every callback owned so far; later ones are unaffected.
    void cancelOwned() { owned_ = std::make_shared<char>(); }

    /// Expires when this owner goes or cancels what it owns: what a callback checks before it runs.
    [[nodiscard]] std::weak_ptr<const void> callbackToken() const { return owned_; }
    /// Expires only when this owner goes: what a weak reference checks.
    [[nodiscard]] std::weak_ptr<const void> lifeToken() const { return alive_; }

protected:
    /// Called first on destruction of a reference-counted owner, before any member is destroyed.
    void expire() {
        alive_.reset();
        owned_.reset();
    }

private:
    std::shared_ptr<char> alive_;
    std::shared_ptr<char> owned_;
};

} // namespace eng
