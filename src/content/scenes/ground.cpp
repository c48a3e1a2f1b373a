/*
 * Fills the view with a shaded colour and draws a mesh of faint stars over it. The mesh is built
 * once, with the `Ground`, and lies flat in the node's XZ plane with a gap around the belt. The
 * fill colour is read from the material at each draw, so a new material shows at once, while the
 * stars keep their own.
 */
#include "content/scenes/ground.h"

#include <array>
#include <cmath>

#include "content/draw_order.h"
#include "content/palette.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/world_view.h"
#include "engine/scene/node.h"

namespace tindrel {
namespace {

constexpr Rgba NEAR_SHADE{0.72f, 0.72f, 0.8f};

constexpr Vec2 PATTERN_STEP{0.56f, 0.4f};
constexpr int PATTERN_REACH = 9;
constexpr Area AROUND_BELT{{-0.7f, -1.5f}, {0.7f, 0.6f}};
constexpr Material PATTERN{.color = WHITE.WithAlpha(0.055f)};

/// With four points, which reach `radius` from its middle; or, when its waist is as wide, a dot.
void AddStar(MeshBuilder& mesh, Vec2 center, float radius, float waist) {
    constexpr int CORNERS = 16;
    constexpr float UPRIGHT = 1.15f;

    std::array<Vec3, CORNERS> outline{};
    for (std::size_t i = 0; i < CORNERS; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / CORNERS;
        // Points 0, 4, 8 and 12 are the tips. Odd points go 16% of the way from waist to tip, so
        // 0.026 and 0.06 give about 0.031, and the other even ones stay at the waist.
        const float reach = i % 4 == 0 ? radius : Lerp(waist, radius, i % 2 == 0 ? 0 : 0.16f);
        outline[i] = {center.x + reach * std::cos(angle), 0, center.y + reach * std::sin(angle) * UPRIGHT};
    }
    mesh.AddShape(outline, {});
}

void StrewStars(MeshBuilder& mesh) {
    for (int row = -PATTERN_REACH; row <= PATTERN_REACH; ++row) {
        // A negative odd row leaves -1, so the test is against 0 and not 1.
        const bool isOdd = row % 2 != 0;
        for (int column = -PATTERN_REACH / 2; column <= PATTERN_REACH / 2; ++column) {
            const Vec2 at = (Vec2(column, row) + Vec2(isOdd ? 0.5f : 0, 0)) * PATTERN_STEP;
            if (!AROUND_BELT.Contains(at)) AddStar(mesh, at, isOdd ? 0.06f : 0.02f, isOdd ? 0.026f : 0.02f);
        }
    }
}

class Ground final : public Drawable {
public:
    void Draw(WorldView& view) const override {
        const Rgba color = GetMaterial().color;
        view.Fill(color * NEAR_SHADE, color);
        view.DrawMesh(_stars, Self().WorldMatrix(), PATTERN, {});
    }

private:
    Mesh _stars{StrewStars};
};

}  // namespace

Drawable& BuildGround(Node& root) {
    Ground& ground = root.Add<Ground>();
    ground.Order = DrawOrder::GROUND;
    ground.SetMaterial({Palette::THEMES.front().ground});
    return ground;
}

}  // namespace tindrel
