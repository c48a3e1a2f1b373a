#include "gameplay/flow/camera_controller.h"

#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/tween/tweens.h"

namespace tindrel {
namespace {

constexpr float TABLET_RATIO = 1.7f;
constexpr float TABLET_MARGIN = 1;
constexpr float SHORT_BOARD_Z = 3.3f;

/// A screen whose height over its width is above the ratio gets the size.
struct SizeStep {
    float ratio;
    float size;
};
constexpr SizeStep SIZE_STEPS[] = {{2.72f, 3.1f}, {2.22f, 2.8f}};

constexpr float ZOOM_SECONDS_PER_BULLET = 1.8f / 100;
constexpr float ZOOM_Z_OVER_SIZE = 0.3f;
constexpr float ZOOM_SIZE_CHANGE = -0.2f;
constexpr float MOVE_BACK_SECONDS = 0.5f;
constexpr float SIZE_BACK_SECONDS = 0.25f;

/// A view that looks straight along z cannot move the board on the screen by moving in z.
constexpr float FLAT_VIEW = 1e-3f;

float ScreenRatio() {
    return Display::Size().y / Display::Size().x;
}

Tween& TweenSize(Camera& camera, float size, float seconds) {
    return Tweens::Value<float>(
        camera, [&camera] { return camera.Size; }, [&camera](float value) { camera.Size = value; }, size, seconds);
}

}  // namespace

void CameraController::OnCreate() {
    Singleton::OnCreate();
    _restZ = Self().Position().z;
}

void CameraController::OnUpdate() {
    if (_framing && Display::Size() != _framedScreen) Frame(_framing);
}

void CameraController::Frame(std::function<void()> framing) {
    Tweens::Kill(this);
    Self().SetPosition({Self().Position().x, Self().Position().y, _restZ});
    _framing = std::move(framing);
    _framedScreen = Display::Size();
    _framing();
}

void CameraController::SetSizeCamera(const Bounds& bounds, int countShooter) {
    if (_parts.listCamera.empty()) return;
    Frame([this, bounds, countShooter] {
        SetSize(bounds.size.x / (2 * Camera::Aspect()) + (ScreenRatio() <= TABLET_RATIO ? TABLET_MARGIN : 0));
        SetPosition(countShooter);
    });
}

void CameraController::SetPosition(int countShooter) {
    const std::size_t entry = std::min<std::size_t>(std::max(countShooter, 0), _parts.posCameraZ.size());
    if (entry > 0) PlaceRig(_parts.posCameraZ[entry - 1]);
}

void CameraController::ResetPosCamera(int countShooter) {
    Frame([this, countShooter] {
        PlaceRig(countShooter == TALL_BOARD ? TALL_BOARD_Z : SHORT_BOARD_Z);
        CheckRatioScreen();
        SetSize(_originSizeCamera);
    });
}

void CameraController::CheckRatioScreen() {
    const auto* step = std::ranges::find_if(SIZE_STEPS, [](const SizeStep& at) { return ScreenRatio() > at.ratio; });
    _originSizeCamera = step == std::end(SIZE_STEPS) ? BASE_SIZE : step->size;
}

void CameraController::PlaceRig(float z) {
    _restZ = z;
    Self().SetPosition({Self().Position().x, RIG_HEIGHT, z});
}

void CameraController::SetSize(float size) {
    _restSize = size;
    for (Camera* camera : _parts.listCamera) {
        if (camera) camera->Size = size;
    }
}

CameraController::Framing CameraController::ZoomedIn() const {
    Framing zoomed{.z = _originSizeCamera + ZOOM_Z_OVER_SIZE,
                   .size = std::min(_restSize, _originSizeCamera + ZOOM_SIZE_CHANGE)};
    const auto camera = std::ranges::find_if(_parts.listCamera, [](const Ref<Camera>& each) { return bool(each); });
    if (!_board || camera == _parts.listCamera.end()) return zoomed;

    // The board as the view at rest sees it: up from the view's middle, and sideways from it.
    const Quat turn = (*camera)->Self().Rotation();
    const Vec3 up = turn * UP;
    const Vec3 right = turn * RIGHT;
    const Vec3 eye = (*camera)->Self().Position() + Vec3(0, 0, _restZ - Self().Position().z);
    const Bounds board = _board->WorldBounds();
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    float wide = 0;
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            for (const float z : {-0.5f, 0.5f}) {
                const Vec3 fromEye = board.center + board.size * Vec3(x, y, z) - eye;
                low = std::min(low, glm::dot(fromEye, up));
                high = std::max(high, glm::dot(fromEye, up));
                wide = std::max(wide, std::abs(glm::dot(fromEye, right)));
            }
        }
    }

    // The lowest edge stays on its line of the screen, from -1 at the foot to 1 at the top, and the view still holds
    // the board's width and its height above that line.
    const float foot = low / _restSize;
    const float closest = std::max(wide / Camera::Aspect(), (high - low) / (1 - foot));
    zoomed.size = std::min(std::max(zoomed.size, closest), _restSize);
    zoomed.z = std::abs(up.z) > FLAT_VIEW ? _restZ + foot * (_restSize - zoomed.size) / up.z : _restZ;
    return zoomed;
}

void CameraController::ShakingCamera(float time) {
    const float seconds = time * ZOOM_SECONDS_PER_BULLET;
    const Framing zoomed = ZoomedIn();
    Tweens::Kill(this);
    // Both on one clock, so that the board's edge holds its line all the way.
    Tweens::Move(Self(), Axis::Z, zoomed.z, seconds).SetEase(Ease::OUT_CUBIC).Unscaled().SetId(this);
    for (Camera* camera : _parts.listCamera) {
        if (camera) TweenSize(*camera, zoomed.size, seconds).SetEase(Ease::OUT_CUBIC).Unscaled().SetId(this);
    }
}

void CameraController::OutShaking() {
    // At a high frame rate the shot is over before the zoom in, which must not outlast the way back.
    Tweens::Kill(this);
    Log::Info("_originPosZ {}", _restZ);
    Tweens::Move(Self(), Axis::Z, _restZ, MOVE_BACK_SECONDS).SetEase(Ease::IN_OUT_CUBIC).SetId(this);
    for (Camera* camera : _parts.listCamera) {
        if (camera) TweenSize(*camera, _restSize, SIZE_BACK_SECONDS).SetEase(Ease::IN_OUT_CUBIC).SetId(this);
    }
}

}  // namespace tindrel
