#pragma once

#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace tindrel {

/// The bottom of a frame: its backdrop and the triangles of its first pass. In a level those are the ground, the belt
/// and the tray, which seldom change and cost a software driver more than all the rest. So once they have been the same
/// for two frames, their picture is kept and copied.
class StillLayer {
public:
    /// Brings the layer into the bound framebuffer. `draw` draws it into whichever is bound then.
    void Show(const DrawList& list, glm::ivec2 size, const std::function<void()>& draw);

private:
    /// True when the list's layer is the same as that of the list before.
    bool Remember(const DrawList& list, glm::ivec2 size);

    std::array<Rgba, 2> _backdrop;
    std::vector<FlatVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    glm::ivec2 _size{};

    GlFramebuffer _framebuffer;
    GlRenderbuffer _pixels;
    bool _isKept = false;
};

}  // namespace tindrel
