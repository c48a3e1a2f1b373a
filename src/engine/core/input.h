#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace tindrel {

/// A finger, or the mouse with its primary button.
struct PointerEvent {
    enum class Kind { DOWN, MOVE, UP, CANCEL, WHEEL };
    static constexpr int MOUSE = -1;

    Kind kind = Kind::MOVE;
    Vec2 position{};
    int pointer = MOUSE;  ///< Fingers count from 0.
    float wheel = 0;      ///< Notches; away from the user is positive.
};

/// The pointers and the keyboard as they stand this frame. The host posts events at any time; they take effect when
/// the next frame begins.
class Input : public Service<Input> {
public:
    static constexpr char BACKSPACE = '\b';
    static constexpr char ENTER = '\n';

    void Post(const PointerEvent& event) { _posted.push_back(event); }

    /// UTF-8, which may hold BACKSPACE and ENTER.
    void PostText(std::string_view text) { _postedText += text; }

    /// Where the primary pointer went down in this frame. While any finger touches, the primary pointer is the one
    /// that came first; otherwise it is the mouse.
    static std::optional<Vec2> PrimaryDown() { return Get()._primaryDown; }

    /// Where the primary pointer was last seen.
    static Vec2 PointerPosition() { return Get()._position; }

    static std::span<const PointerEvent> Events() { return Get()._events; }
    static const std::string& Text() { return Get()._text; }

    void BeginFrame();

private:
    /// False for a finger that the game does not want to hear of.
    bool Track(const PointerEvent& event);

    std::vector<PointerEvent> _posted;
    std::vector<PointerEvent> _events;
    std::string _postedText;
    std::string _text;
    std::vector<int> _fingers;  ///< In the order they came.
    std::optional<Vec2> _primaryDown;
    Vec2 _position{};
};

}  // namespace tindrel
