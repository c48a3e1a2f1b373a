#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace tindrel {

/// Where the answer to an asynchronous request goes: `{this, &Owner::OnAnswer}` or `{this, [this](...) {...}}`. The
/// answer is dropped if the owner has gone by then.
template <class... Args>
class Reply {
public:
    Reply() = default;
    Reply(const Referable* owner, std::function<void(Args...)> call) : _owner(owner), _call(std::move(call)) {}

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Reply(Owner* owner, Method method)
        : Reply(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    void operator()(Args... args) const {
        if (_owner) _call(args...);
    }

private:
    Ref<const Referable> _owner;
    std::function<void(Args...)> _call;
};

}  // namespace tindrel
