/*
 * Picks the main camera and maps between world points and screen pixels, both ways by the same
 * scale.
 */
#include "engine/render/camera.h"

#include "engine/core/display.h"

namespace tindrel {

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : All()) {
        // Among equal orders the first in the roster stays.
        if (camera->Layers != 0 && (!main || camera->Order < main->Order)) main = camera;
    }
    return main;
}

float Camera::Aspect() {
    return Display::Size().x / Display::Size().y;
}

// With `Size` 5 and a display 1000 high, 5 units up gives (1000 + 5 * 1000 / 5) * 0.5 = 1000.
Vec2 Camera::WorldToScreen(const Vec3& point) const {
    const Vec2 inView = glm::conjugate(Self().Rotation()) * (point - Self().Position());
    return (Display::Size() + inView * Display::Size().y / Size) * 0.5f;
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    const Vec2 inView = (screenPoint * 2.0f - Display::Size()) * Size / Display::Size().y;
    return {Self().Position() + Self().Rotation() * Vec3(inView, 0), Self().Rotation() * FORWARD};
}

}  // namespace tindrel
