#pragma once

/// Checked handles. Pools, tweens and callbacks often outlive what they name, so whoever does not own an object keeps
/// a Ref to it, which reads as empty once the object is destroyed.

#include <concepts>
#include <cstddef>
#include <utility>

namespace tindrel {

namespace detail {

/// Shared by an object and the handles to it; the last of them frees it.
struct Lifeline {
    int holders = 1;
    bool alive = true;
};

void Release(Lifeline* line);
[[noreturn]] void ThrowEmptyRef();

}  // namespace detail

/// Base of whatever a Ref can name, own a listener or be a tween's target.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    /// False in the short while between an object's destruction and the release of its memory.
    bool IsAlive() const { return _line->alive; }

protected:
    Referable();

    /// Empties every handle to this object.
    void Expire() { _line->alive = false; }

private:
    template <class T>
    friend class Ref;

    detail::Lifeline* _line;
};

template <class U, class T>
concept PointsTo = std::convertible_to<U*, T*>;

/// Reads like a pointer that turns null. Going through an empty one throws instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Referable*>(target)->_line : nullptr) {}
    template <PointsTo<T> U>
    Ref(U& target) : Ref(&target) {}
    template <PointsTo<T> U>
    Ref(const Ref<U>& other) : Ref(other.Get(), other._line) {}

    Ref(const Ref& other) : Ref(other._target, other._line) {}
    Ref(Ref&& other) noexcept : _target(other._target), _line(std::exchange(other._line, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_line, other._line);
        return *this;
    }
    ~Ref() {
        if (_line) detail::Release(_line);
    }

    T* Get() const { return _line && _line->alive ? _target : nullptr; }
    operator T*() const { return Get(); }

    T& operator*() const {
        if (!Get()) detail::ThrowEmptyRef();
        return *_target;
    }
    T* operator->() const { return &**this; }

private:
    template <class U>
    friend class Ref;

    Ref(T* target, detail::Lifeline* line) : _target(target), _line(line) {
        if (_line) ++_line->holders;
    }

    T* _target = nullptr;
    detail::Lifeline* _line = nullptr;
};

}  // namespace tindrel
