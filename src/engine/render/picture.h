#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace tindrel {

struct Bitmap;

/// Names a vector picture: "ui/coin" is the asset art/ui/coin.svg. It is cheap to copy and needs no renderer; the file
/// is first read when its size is asked for or it is drawn. One that cannot be used, missing or cut short for instance,
/// is logged by name, once, and draws nothing.
class Picture {
public:
    /// The borders of a nine-slice picture, which keep their size while the middle stretches.
    struct Slices {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;

        bool operator==(const Slices&) const = default;
    };

    Picture() = default;
    Picture(std::string name) : _name(std::move(name)) {}
    Picture(const char* name) : _name(name) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Picture&) const = default;

    /// The `width` and `height` of the file's root, in canvas units.
    Vec2 NativeSize() const;

    /// The root's `data-slice`; all zero without one.
    Slices Borders() const;

    /// Stretched to exactly that many pixels, with straight alpha. Empty when the file cannot be drawn.
    Bitmap Rasterize(glm::ivec2 pixels) const;

private:
    std::string _name;
};

}  // namespace tindrel
