#pragma once

#include "engine/core/Event.h"
#include "engine/core/Owner.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Identifies a listener so that adding it twice is ignored and it can be removed again: the owner
/// and the member function it calls. Listeners given as lambdas have no key and are never merged.
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> member{};
    bool keyed = false;

    template <class M>
    static ListenerKey of(const void* owner, M member) {
        static_assert(sizeof(M) <= sizeof(ListenerKey::member));
        ListenerKey k{owner, {}, true};
        std::memcpy(k.member.data(), &member, sizeof(M));
        return k;
    }
    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

/// Delivers named events to listeners in the order they subscribed. The set of listeners is fixed
/// when a delivery begins: one added meanwhile first hears the next event, one removed meanwhile
/// still hears this one. Deliveries may nest. A listener ends when its owner goes.
class EventDispatcher {
public:
    using Handler = std::function<void(const Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    /// Adds a listener; a keyed one that is already there is left as it is.
    void addListener(const Owner& owner, std::string_view type, Handler handler, ListenerKey key = {});
    void removeListener(std::string_view type, const ListenerKey& key);
    /// Removes every listener of the owner.
    void removeListeners(const Owner& owner);
    void removeEventListeners(std::string_view type);
    [[nodiscard]] bool hasListener(std::string_view type) const;

    /// Delivers to the listeners here and, for a bubbling event, to those of the ancestors that it
    /// had when the delivery began.
    void dispatch(Event& event);
    void dispatch(std::string_view type, Json data = {});

protected:
    /// The dispatcher a bubbling event reaches next; none by default.
    virtual EventDispatcher* bubbleParent() { return nullptr; }

private:
    struct Listener {
        std::string type;
        Handler handler;
        ListenerKey key;
        const Owner* owner;
        std::weak_ptr<const void> token;
        std::shared_ptr<bool> removed;
    };
    void deliverHere(Event& event);
    void purge();

    std::vector<Listener> listeners_;
    int depth_ = 0;
};

} // namespace eng
