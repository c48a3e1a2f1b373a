/*
 * Turns a game's cameras, drawables and overlays into one frame. Renderer::Draw fits the atlas to
 * the screen, has PaintFrame fill the draw list and the atlas, and only then hands both to the
 * pipeline, so a frame that overflowed the atlas can be painted again before any of it is sent.
 * PaintFrame weaves cameras and overlays together, and PaintCamera sorts what a camera sees from
 * far to near.
 */
#include "engine/render/renderer.h"

#include <tuple>

#include "engine/core/display.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/frame_painter.h"
#include "engine/render/overlay.h"
#include "engine/render/pipeline.h"
#include "engine/render/world_view.h"

namespace tindrel {

namespace {

/// When even an empty atlas cannot hold one frame's pictures, they are made coarser by halves, down to this.
constexpr float LEAST_SHARPNESS = 0.125f;

struct Queued {
    int order;
    float nearness;
    std::size_t arrival;
    const Drawable* drawable;

    // Lower orders draw first, then lower nearness, then earlier arrival, which leaves no ties for
    // std::sort to settle as it likes.
    bool operator<(const Queued& other) const {
        return std::tie(order, nearness, arrival) < std::tie(other.order, other.nearness, other.arrival);
    }
};

template <class T>
std::vector<T*> InOrder() {
    std::vector<T*> all(T::All().begin(), T::All().end());
    std::ranges::stable_sort(all, {}, &T::Order);
    return all;
}

}  // namespace

struct Renderer::State {
    void PaintFrame();
    void PaintCamera(const Camera& camera, FramePainter& painter);

    Pipeline pipeline;
    std::optional<Atlas> atlas;
    DrawList list;
    std::vector<Queued> queue;
    glm::ivec2 size{};
    int drawCalls = 0;
};

Renderer::Renderer() : _state(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    State& state = *_state;
    state.size = Display::Get().facts.size;

    const int side = Atlas::SideFor(state.size);
    if (!state.atlas || state.atlas->Side() != side) state.atlas.emplace(side, 1.0f);
    state.PaintFrame();
    // The first retry keeps full sharpness, as pictures of earlier frames may be what filled the
    // atlas. If it fills up again, 0.5, 0.25 and 0.125 follow.
    for (float sharpness = 1; state.atlas->IsFull() && sharpness >= LEAST_SHARPNESS; sharpness /= 2) {
        state.atlas.emplace(side, sharpness);
        state.PaintFrame();
    }
    state.drawCalls = state.pipeline.Draw(state.list, state.atlas->Texture(), state.size);
}

bool Renderer::IsSharp() const {
    return _state->atlas && !_state->atlas->OwesSharperPictures();
}

int Renderer::DrawCalls() const {
    return _state->drawCalls;
}

Bitmap Renderer::ReadPixels() const {
    Bitmap picture(_state->size);
    const glm::ivec2 size = picture.size;
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL gives the bottom row first. Of 5 rows, 0 swaps with 4 and 1 with 3, while row 2
    // stays.
    for (int row = 0; row < size.y / 2; ++row) {
        std::swap_ranges(&picture.At(0, row), &picture.At(0, row + 1), &picture.At(0, size.y - 1 - row));
    }
    return picture;
}

void Renderer::State::PaintFrame() {
    atlas->BeginFrame();
    FramePainter painter(list, *atlas, size);
    const std::vector<Camera*> cameras = InOrder<Camera>();
    // Merges two sorted lists. On equal orders the camera goes first, so the overlay covers it.
    auto camera = cameras.begin();
    for (Overlay* overlay : InOrder<Overlay>()) {
        while (camera != cameras.end() && (*camera)->Order <= overlay->Order) PaintCamera(**camera++, painter);
        overlay->Paint(painter);
        painter.Clip(std::nullopt);
    }
    while (camera != cameras.end()) PaintCamera(**camera++, painter);
}

void Renderer::State::PaintCamera(const Camera& camera, FramePainter& painter) {
    WorldView view(camera, painter);
    if (camera.Background) view.Fill(camera.Background->bottom, camera.Background->top);

    queue.clear();
    for (const Drawable* drawable : Drawable::All()) {
        const Node& node = drawable->Self();
        if (!(camera.Layers & MaskOf(node.Layer))) continue;

        // Without bias, depth 10 gives -10 and depth 4 gives -4, so the farther one draws first. A
        // NaN would break the ordering that std::sort relies on, so only finite values are queued.
        const float nearness = drawable->Bias - view.Depth(node.Position());
        if (std::isfinite(nearness)) queue.push_back({drawable->Order, nearness, queue.size(), drawable});
    }
    std::sort(queue.begin(), queue.end());
    for (const Queued& queued : queue) queued.drawable->Draw(view);
}

}  // namespace tindrel
