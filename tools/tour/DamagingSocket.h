#pragma once

#include "engine/core/Json.h"
#include "platform/Net.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tour {

/// How one server message is damaged on its way to the client.
enum class Damage : std::uint8_t { Missing, Null, WrongType, Huge, Negative, Repeated, OutOfOrder };
inline constexpr int kDamageKinds = 7;
const char* damageName(Damage damage);

/// A WebSocket that hands the client what another socket receives, except that the message number
/// `target` (counted from 0) arrives damaged: one of its members (chosen by `member`, counting
/// depth first) missing, null, of the wrong type, huge or negative, or the message repeated, or held
/// back behind the next one.
class DamagingSocket final : public platform::WebSocket {
public:
    explicit DamagingSocket(platform::WebSocket& inner) : inner_(inner) {}

    void aim(int target, Damage damage, int member) {
        target_ = target;
        damage_ = damage;
        member_ = member;
    }
    [[nodiscard]] int received() const { return count_; }

    void connect(const std::string& host, int port, const std::string& resource, Handlers handlers) override;
    bool send(const std::string& text) override { return inner_.send(text); }
    void close() override { inner_.close(); }
    [[nodiscard]] bool isOpen() const override { return inner_.isOpen(); }
    void poll() override { inner_.poll(); }

    /// `message` with its member number `member` (depth first) damaged; unchanged when it has fewer.
    static eng::Json damaged(eng::Json message, Damage damage, int member);

private:
    void deliver(const std::string& text, std::function<void(const std::string&)> onMessage);

    platform::WebSocket& inner_;
    int target_ = -1, member_ = 0, count_ = 0;
    Damage damage_ = Damage::Missing;
    std::string heldBack_;
};

} // namespace tour
