#pragma once

#include "platform/Store.h"

#include <map>

namespace game {

/// A store that lives only as long as the program: what the client uses where the machine gives no
/// persistent store, and what tests use in place of one.
class MemoryStore final : public platform::Store {
public:
    [[nodiscard]] std::optional<std::string> get(const std::string& key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void set(const std::string& key, const std::string& value) override { values_[key] = value; }
    void remove(const std::string& key) override { values_.erase(key); }
    void clear() override { values_.clear(); }

private:
    std::map<std::string, std::string> values_;
};

} // namespace game
