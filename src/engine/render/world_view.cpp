/*
 * Projects things in the world onto the screen for one camera and passes them to the painter in
 * pixels. The constructor works out the camera's axes and scale once, and the projection has no
 * perspective, so a shape needs only a projected centre and projected axes. Materials pass through
 * Lit, which adds the glow. All that one view draws shares the pulse taken at its construction, so
 * it glows in step.
 */
#include "engine/render/world_view.h"

#include <cmath>

#include "engine/core/display.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/frame_painter.h"
#include "engine/render/mesh.h"

namespace tindrel {

namespace {

constexpr Rgba SHADOW_COLOR = Hex(0x0D0B2B);
// Leans `_away` toward the camera's right: a point 10 units further right measures 0.08 more along
// it, so neighbours side by side do not tie.
constexpr float DEPTH_SLANT = 0.008f;
constexpr double GLOW_SECONDS = 0.9;
constexpr float FAINTEST_GLOW = 0.08f;
constexpr float BRIGHTEST_GLOW = 0.5f;

/// Real time, so that what a tutorial points at shines on while the game stands still.
float Pulse() {
    // The remainder is taken in double, so the phase stays fine however large the time grows. The
    // pulse is faintest at phase 0 and brightest at 0.5, which is 0.45 seconds in.
    const auto phase = static_cast<float>(std::fmod(Time::Real() / GLOW_SECONDS, 1.0));
    return Lerp(FAINTEST_GLOW, BRIGHTEST_GLOW, 0.5f - 0.5f * std::cos(2 * PI * phase));
}

// A shade of 1 is white, 0 the colour itself and -1 the shadow colour. The alpha stays that of
// `color`.
Rgba Shaded(Rgba color, float shade) {
    if (shade >= 0) return Lerp(color, WHITE, shade).WithAlpha(color.a);

    // A straight way to the shadow would lead pale colours through grey, so it bends toward a stronger hue.
    const Rgba hue = color * (1 / std::max({color.r, color.g, color.b, 0.01f}));
    // The largest channel of `hue` is 1 and stays so under the powers, while a channel of 0.8
    // falls to about 0.41. The floor of 0.01 above keeps black from dividing by zero.
    const Rgba strong = Lerp(color * hue * hue * hue * hue, SHADOW_COLOR, 0.5f);
    // A curve with `strong` as its control point: at -0.5 it mixes a quarter of the colour, half
    // of `strong` and a quarter of the shadow.
    return Lerp(Lerp(color, strong, -shade), Lerp(strong, SHADOW_COLOR, -shade), -shade).WithAlpha(color.a);
}

}  // namespace

WorldView::WorldView(const Camera& camera, FramePainter& painter)
    : _painter(painter),
      _pixelsPerUnit(Display::Size().y / (2 * camera.Size)),
      _screenCenter(Display::Size() / 2.0f),
      _eye(camera.Self().Position()),
      _away(camera.Self().Rotation() * (FORWARD + RIGHT * DEPTH_SLANT)),
      _right(camera.Self().Rotation() * RIGHT * _pixelsPerUnit),
      _up(camera.Self().Rotation() * UP * _pixelsPerUnit),
      _pulse(Pulse()) {}

void WorldView::Fill(Rgba bottom, Rgba top) {
    _painter.Fill({}, {Vec2(0), Display::Size()}, bottom, top);
}

void WorldView::DrawBall(const Vec3& center, float diameter, const Material& material) {
    const float radius = diameter / 2 * _pixelsPerUnit;
    _painter.DrawBall({ToScreen(center), {radius, 0}, {0, radius}}, Lit(material), material.gloss, 0);
}

void WorldView::DrawBall(const Mat4& pose, float diameter, const Material& material, float outline) {
    // An ellipsoid's outline is the unit circle under the square root of this matrix. That root does not turn the
    // circle, so the light stays at the upper left however the ball lies.
    glm::mat2 spread(0);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec2 radius = ToPixels(pose[axis]) * (diameter / 2);
        spread += glm::outerProduct(radius, radius);
    }
    // Rounding can push the determinant of a flat shape just below 0, hence the maximum. A shape
    // without area is left out, as the ball shader could not invert its axes.
    const float area = std::sqrt(std::max(glm::determinant(spread), 0.0f));
    if (area == 0) return;

    // The closed form of a 2 by 2 square root. Radii of 30 and 20 pixels give a spread of 900 and
    // 400 and an area of 600, so the divisor is 50 and the root holds 30 and 20 again.
    const glm::mat2 root = (spread + glm::mat2(area)) / std::sqrt(spread[0][0] + spread[1][1] + 2 * area);
    _painter.DrawBall({ToScreen(pose[3]), root[0], root[1]}, Lit(material), material.gloss, outline * _pixelsPerUnit);
}

void WorldView::DrawSprite(const Vec3& center, Vec2 size, float roll, const Picture& picture, const Material& material,
                           Sprite::Dye dye) {
    // The height axis is the width axis turned a quarter anticlockwise, so a roll of 90 points the
    // picture's right up and its top to the left.
    const Vec2 along = Vec2(std::cos(glm::radians(roll)), std::sin(glm::radians(roll))) * _pixelsPerUnit;
    _painter.DrawSprite({ToScreen(center), along * size.x, Vec2(-along.y, along.x) * size.y}, picture, Lit(material),
                        dye);
}

void WorldView::DrawSprite(const Vec3& center, const Vec3& width, const Vec3& height, const Picture& picture,
                           const Material& material, Sprite::Dye dye) {
    _painter.DrawSprite({ToScreen(center), ToPixels(width), ToPixels(height)}, picture, Lit(material), dye);
}

void WorldView::DrawMesh(const Mesh& mesh, const Mat4& pose, const Material& first, const Material& second) {
    const Vec2 origin = ToScreen(pose[3]);
    const glm::mat3x2 axes(ToPixels(pose[0]), ToPixels(pose[1]), ToPixels(pose[2]));
    const Rgba firstColor = Lit(first);
    const Rgba secondColor = Lit(second);

    std::vector<FlatVertex>& vertices = _painter.BeginTriangles();
    Paint paint;
    // This must be the colour of a default Paint, because a first vertex with that paint does not
    // enter the branch below.
    Rgba color = Premultiplied(firstColor);
    for (const Mesh::Vertex& vertex : mesh.Triangles().vertices) {
        // Shading is costly, so vertices in a row with the same slot and shade share one result.
        // Alpha is not compared, since it is multiplied in at each vertex.
        if (vertex.paint.slot != paint.slot || vertex.paint.shade != paint.shade) {
            paint = vertex.paint;
            color = Premultiplied(Shaded(paint.slot == 0 ? firstColor : secondColor, paint.shade));
        }
        vertices.push_back({origin + axes * vertex.position, vertex.edge, color * vertex.paint.alpha});
    }
    _painter.DrawTriangles(mesh.Triangles().indices);
}

void WorldView::DrawText(const Vec3& center, Vec2 scale, const TextLayout& text, const TextStyle& style, float alpha) {
    const Vec2 pixels = scale * _pixelsPerUnit;
    _painter.DrawText({ToScreen(center), {pixels.x, 0}, {0, pixels.y}}, text, style, alpha);
}

Rgba WorldView::Lit(const Material& material) const {
    // A glow of 1 moves the colour between 0.08 and 0.5 of the way to white.
    return material.glow > 0 ? Shaded(material.color, material.glow * _pulse) : material.color;
}

}  // namespace tindrel
