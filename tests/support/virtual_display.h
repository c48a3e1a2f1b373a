#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <sys/types.h>

namespace tindrel {

/// Sets a variable of the environment, or with null removes it, for as long as this exists.
class Variable {
public:
    Variable(const char* name, const char* value);
    ~Variable();

private:
    void Set(const char* value) const;

    const char* _name;
    std::optional<std::string> _before;
};

/// An X server of the test's own, which windows and xdotool use for as long as this exists. It has no window manager,
/// so a window of its size fills it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(glm::ivec2 size);
    ~VirtualDisplay();

    /// Works the pointer, the keys or a window through xdotool: "mousemove 10 20 click 1". Throws when that fails.
    void Do(const std::string& action) const;

private:
    pid_t _server = 0;
    std::optional<Variable> _display;
    Variable _driver{"SDL_VIDEODRIVER", "x11"};
};

}  // namespace tindrel
