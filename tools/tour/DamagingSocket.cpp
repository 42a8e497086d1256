/*
 * Wraps the text handler given to connect so that messages of the inner socket pass through
 * deliver, which numbers them and damages the one aimed at. Damage to a member parses the text,
 * walks the JSON and writes it out again, while repeating and reordering work on the raw text. The
 * message count runs on over a reconnect, but held-back text is dropped there.
 */
#include "DamagingSocket.h"

#include <limits>

namespace tour {

// The array is indexed by the enum's value, so its order must follow that of Damage.
const char* damageName(Damage damage) {
    static const char* names[] = {"missing", "null", "wrong type", "huge", "negative", "repeated", "out of order"};
    return names[int(damage)];
}

namespace {

/// Finds the member number `left` counts down to, depth first, and damages it in its parent.
bool damageMember(eng::Json& node, Damage damage, int& left) {
    // Arrays are not entered, so members of objects inside an array are neither counted nor
    // damaged.
    if (!node.is_object()) return false;
    for (auto it = node.begin(); it != node.end(); ++it) {
        // A member is counted before its own members: in {"a":{"b":1},"c":2}, 0 is a, 1 is b and 2
        // is c.
        if (left-- == 0) {
            switch (damage) {
            case Damage::Missing:
                // Erasing invalidates the iterator, so the return below must leave the loop before
                // it is used again.
                node.erase(it);
                break;
            case Damage::Null:
                it.value() = nullptr;
                break;
            case Damage::WrongType:
                it.value() = it.value().is_string() ? eng::Json(eng::Json::array({1, 2})) : eng::Json("wrong");
                break;
            case Damage::Huge:
                it.value() = it.value().is_string() ? eng::Json(std::string(100000, 'x'))
                                                    : eng::Json(std::numeric_limits<double>::max());
                break;
            case Damage::Negative:
                it.value() = -987654321987.5;
                break;
            default:
                break;
            }
            return true;
        }
        if (damageMember(it.value(), damage, left)) return true;
    }
    return false;
}

} // namespace

eng::Json DamagingSocket::damaged(eng::Json message, Damage damage, int member) {
    damageMember(message, damage, member);
    return message;
}

void DamagingSocket::connect(const std::string& host, int port, const std::string& resource, Handlers handlers) {
    // The client's handlers may go while one of them runs (a message that ends the session), so
    // they are shared, and nothing is handed over once the link has closed.
    auto onMessage = std::make_shared<std::function<void(const std::string&)>>(std::move(handlers.onMessage));
    auto open = std::make_shared<bool>(true);
    handlers.onMessage = [this, onMessage, open](const std::string& text) {
        deliver(text, [keep = onMessage, stillOpen = open](const std::string& t) {
            if (*stillOpen && *keep) (*keep)(t);
        });
    };
    auto onClose = std::move(handlers.onClose);
    handlers.onClose = [open, onClose](const std::string& reason) {
        *open = false;
        if (onClose) onClose(reason);
    };
    heldBack_.clear();
    inner_.connect(host, port, resource, std::move(handlers));
}

void DamagingSocket::deliver(const std::string& text, std::function<void(const std::string&)> onMessage) {
    const int number = count_++;
    if (number != target_) {
        onMessage(text);
        // The exchange empties the held text before the handler runs, so a message arriving
        // meanwhile cannot hand it over twice.
        if (!heldBack_.empty()) onMessage(std::exchange(heldBack_, {}));
        return;
    }
    switch (damage_) {
    case Damage::Repeated:
        onMessage(text);
        onMessage(text);
        return;
    case Damage::OutOfOrder:
        heldBack_ = text;
        return;
    default: {
        bool ok = false;
        eng::Json message = eng::parseJson(text, &ok);
        // Text that does not parse is passed on unchanged.
        onMessage(ok ? eng::writeJson(damaged(std::move(message), damage_, member_)) : text);
    }
    }
}

} // namespace tour
