#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "foundation/singleton.h"

namespace tindrel {

class Camera;
class Model;

/// Sits on the camera rig. It frames each level, frames it again when the window changes size, and zooms in for a
/// super shot. It moves the rig in y and z only; the template gives it its tilt.
class CameraController final : public Singleton<CameraController>, public PerFrame {
public:
    static constexpr float RIG_HEIGHT = 5.1f;

    /// The fixed set-up on a phone of the usual shape, for the tallest board that it shows.
    static constexpr float BASE_SIZE = 2.5f;
    static constexpr int TALL_BOARD = 6;
    static constexpr float TALL_BOARD_Z = 3.6f;

    struct Parts {
        std::vector<Ref<Camera>> listCamera;  ///< On the rig's node or below it.
        /// The rig's z for a fitted level, by the most shooters in one column.
        std::vector<float> posCameraZ{3.0f, 3.0f, 3.0f, 3.2f, 3.3f, 3.4f};
    };

    explicit CameraController(Parts parts) : _parts(std::move(parts)) {}

    /// Makes the width of the bounds fill the view.
    void SetSizeCamera(const Bounds& bounds, int countShooter);
    void SetPosition(int countShooter);

    /// The fixed set-up, whose size depends only on the screen's shape.
    void ResetPosCamera(int countShooter);
    void CheckRatioScreen();

    /// What a zoom keeps whole in view, with its lowest edge no lower on the screen than at rest: the booster buttons
    /// stand just below the board. Without it a zoom goes by the screen's shape alone.
    void KeepInView(Ref<Model> board) { _board = std::move(board); }

    /// Zooms in, over a time that grows with `time`: the bullets to be fired.
    void ShakingCamera(float time);

    /// Zooms back to the level's own framing.
    void OutShaking();

private:
    struct Framing {
        float z;
        float size;
    };

    void OnCreate() override;
    void OnUpdate() override;

    Framing ZoomedIn() const;

    /// Ends any zoom, applies the framing, and keeps it for zooming back and for the next change of size.
    void Frame(std::function<void()> framing);
    void PlaceRig(float z);
    void SetSize(float size);

    Parts _parts;
    float _originSizeCamera = BASE_SIZE;
    float _restZ = 0;
    float _restSize = BASE_SIZE;
    Ref<Model> _board;
    std::function<void()> _framing;
    Vec2 _framedScreen{};
};

}  // namespace tindrel
