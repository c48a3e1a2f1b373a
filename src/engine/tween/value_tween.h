#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace tindrel {

/// Takes a number, vector, colour or rotation from what it is when the tween begins to a given value.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(const Referable& target, Getter get, Setter set, const T& to, float duration)
        : Tween(target, duration), _get(std::move(get)), _set(std::move(set)), _to(to) {}

    /// Starts from this value, and jumps there at once.
    Tween& From(const T& from) {
        _from = from;
        _set(from);
        _get = nullptr;
        return *this;
    }

private:
    void Begin() override {
        if (_get) _from = _get();
    }

    float Distance() const override {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>) {
            return glm::distance(_from, _to);
        }
        return 1;
    }

    void Show(float progress) override {
        if constexpr (std::is_same_v<T, Quat>) {
            _set(glm::slerp(_from, _to, EasedAt(progress)));
        } else {
            _set(LerpUnclamped(_from, _to, EasedAt(progress)));
        }
    }

    Getter _get;
    Setter _set;
    T _from{};
    T _to;
};

}  // namespace tindrel
