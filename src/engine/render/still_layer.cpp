/*
 * Saves redrawing a layer that stays the same. A changed layer is drawn straight to the screen,
 * the first repeat is drawn into an own framebuffer and copied, and later repeats are only copied.
 */
#include "engine/render/still_layer.h"

namespace tindrel {

namespace {

/// Fewer are drawn sooner than a screenful is copied.
constexpr std::size_t FEWEST_VERTICES = 200;

}  // namespace

void StillLayer::Show(const DrawList& list, glm::ivec2 size, const std::function<void()>& draw) {
    // Remember must run first, as it stores the vertices that are counted next.
    if (!Remember(list, size) || _vertices.size() < FEWEST_VERTICES) {
        _isKept = false;
        draw();
        return;
    }

    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const auto screen = static_cast<GLuint>(bound);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (!_isKept) {
        AttachPixels(_pixels, size.x, size.y);
        draw();
        _isKept = true;
    }
    // Only the draw target changes here, so the kept picture is still bound for reading when the
    // copy starts.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, screen);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
}

bool StillLayer::Remember(const DrawList& list, glm::ivec2 size) {
    const DrawList::Pass& first = list.Passes().front();
    if (size == _size && list.Backdrop() == _backdrop && first.indices == _indices && first.vertices == _vertices)
        return true;

    _size = size;
    _backdrop = list.Backdrop();
    _indices = first.indices;
    _vertices = first.vertices;
    return false;
}

}  // namespace tindrel
