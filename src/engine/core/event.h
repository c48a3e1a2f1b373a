#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace tindrel {

/// A multicast event. A raise calls the listeners in order of subscription, on the list as it stood when the raise
/// began, and never calls one whose owner is gone. Listeners may subscribe, unsubscribe, raise or destroy the event.
template <class... Args>
class Event {
public:
    /// A method that is already listening stays subscribed once.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        const Key key = KeyOf(method);
        const auto same = [&](const Listener& listener) { return listener.Is(owner, key); };
        if (_listeners && std::ranges::any_of(*_listeners, same)) return;
        Edit().push_back({owner, key, [owner, method](Args... args) { (owner->*method)(args...); }});
    }

    void Subscribe(const Referable* owner, std::function<void(Args...)> call) {
        Edit().push_back({owner, Key{}, std::move(call)});
    }

    template <class Method>
    void Unsubscribe(const Referable* owner, Method method) {
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.Is(owner, KeyOf(method)); });
    }

    /// Removes every listener of that owner.
    void Unsubscribe(const Referable* owner) {
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.owner == owner; });
    }

    void Clear() { _listeners.reset(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = _listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner) listener.call(args...);
        }
    }

    /// Counts listeners whose owner went without unsubscribing too, until the next change drops them.
    std::size_t ListenerCount() const { return _listeners ? _listeners->size() : 0; }

    /// Counts only the listeners whose owner is still there.
    std::size_t LiveListenerCount() const {
        if (!_listeners) return 0;
        return static_cast<std::size_t>(std::ranges::count_if(*_listeners, [](const Listener& l) { return l.owner; }));
    }

private:
    using Key = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        Ref<const Referable> owner;
        Key method;
        std::function<void(Args...)> call;

        bool Is(const Referable* other, const Key& key) const { return owner == other && method == key; }
    };
    using List = std::vector<Listener>;

    template <class Method>
    static Key KeyOf(Method method) {
        static_assert(sizeof method <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    /// The list for changing: a copy, if a raise is walking the present one.
    List& Edit() {
        if (_listeners.use_count() != 1) _listeners = std::make_shared<List>(_listeners ? *_listeners : List{});
        std::erase_if(*_listeners, [](const Listener& listener) { return !listener.owner; });
        return *_listeners;
    }

    std::shared_ptr<List> _listeners;
};

/// What to do when something has ended; may be empty.
using Callback = std::function<void()>;

/// Calls the function unless it is empty.
template <class... Params, class... Args>
void CallIfSet(const std::function<void(Params...)>& function, Args&&... args) {
    if (function) function(std::forward<Args>(args)...);
}

}  // namespace tindrel
