#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace tindrel {

class Camera;
class FramePainter;
class Mesh;
struct TextLayout;
struct TextStyle;

/// What one camera sees in one frame. Drawables hand it their shapes, in world units; each goes over those before it.
class WorldView {
public:
    WorldView(const Camera& camera, FramePainter& painter);

    /// How far ahead of the camera a point lies. The right of the screen counts as a trifle farther, so that things
    /// which move along side by side do not keep changing places.
    float Depth(const Vec3& point) const { return glm::dot(point - _eye, _away); }

    /// The whole screen, shading from one colour at its bottom to another at its top.
    void Fill(Rgba bottom, Rgba top);

    void DrawBall(const Vec3& center, float diameter, const Material& material);

    /// A ball that `pose` moves, turns and stretches. `outline` is the width of a darker rim.
    void DrawBall(const Mat4& pose, float diameter, const Material& material, float outline);

    /// Upright on screen, then turned `roll` degrees anticlockwise.
    void DrawSprite(const Vec3& center, Vec2 size, float roll, const Picture& picture, const Material& material,
                    Sprite::Dye dye = Sprite::Dye::MULTIPLY);

    /// In any plane: `width` runs from the picture's left to its right, `height` from its bottom to its top.
    void DrawSprite(const Vec3& center, const Vec3& width, const Vec3& height, const Picture& picture,
                    const Material& material, Sprite::Dye dye = Sprite::Dye::MULTIPLY);

    void DrawMesh(const Mesh& mesh, const Mat4& pose, const Material& first, const Material& second);

    /// Upright on screen.
    void DrawText(const Vec3& center, Vec2 scale, const TextLayout& text, const TextStyle& style, float alpha);

private:
    Vec2 ToPixels(const Vec3& direction) const { return {glm::dot(direction, _right), glm::dot(direction, _up)}; }
    Vec2 ToScreen(const Vec3& point) const { return _screenCenter + ToPixels(point - _eye); }

    /// The material's colour at this moment of its glow.
    Rgba Lit(const Material& material) const;

    FramePainter& _painter;
    float _pixelsPerUnit;
    Vec2 _screenCenter;
    Vec3 _eye;
    Vec3 _away;
    Vec3 _right;  ///< As long as a world unit is in pixels, and so is `_up`.
    Vec3 _up;
    float _pulse;
};

}  // namespace tindrel
