#include "content/scenes/ground.h"

#include "content/draw_order.h"
#include "content/palette.h"
#include "engine/render/drawable.h"
#include "engine/render/world_view.h"
#include "engine/scene/node.h"

namespace tindrel {
namespace {

constexpr Rgba NEAR_SHADE{0.72f, 0.72f, 0.8f};

constexpr Vec2 PATTERN_STEP{0.56f, 0.4f};
constexpr int PATTERN_REACH = 12;
constexpr Area AROUND_BELT{{-0.7f, -1.5f}, {0.7f, 0.6f}};
constexpr Material PATTERN{.color = WHITE.WithAlpha(0.055f)};

class Ground final : public Drawable {
public:
    void Draw(WorldView& view) const override {
        const Rgba color = GetMaterial().color;
        view.Fill(color * NEAR_SHADE, color);

        for (int row = -PATTERN_REACH; row <= PATTERN_REACH; ++row) {
            const bool isOdd = row % 2 != 0;
            for (int column = -PATTERN_REACH / 2; column <= PATTERN_REACH / 2; ++column) {
                const Vec2 at = (Vec2(column, row) + Vec2(isOdd ? 0.5f : 0, 0)) * PATTERN_STEP;
                if (AROUND_BELT.Contains(at)) continue;
                view.DrawSprite({at.x, 0, at.y}, Vec2(isOdd ? 0.12f : 0.05f), 0, isOdd ? _twinkle : _dot, PATTERN);
            }
        }
    }

private:
    Picture _twinkle = "effects/twinkle";
    Picture _dot = "effects/dot";
};

}  // namespace

Drawable& BuildGround(Node& root) {
    Ground& ground = root.Add<Ground>();
    ground.Order = DrawOrder::GROUND;
    ground.SetMaterial({Palette::THEMES.front().ground});
    return ground;
}

}  // namespace tindrel
