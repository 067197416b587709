/*
 * Keeps the enabled cameras in a shared list, from whose end Main picks, and derives each view
 * from the camera's object and halfHeight.
 */
#include "engine/render/camera.h"

#include "engine/core/host.h"

namespace engine {
namespace {

/// In the order they were enabled.
std::vector<Ref<Camera>> cameras;

}  // namespace

ENGINE_COMPONENT(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Field("halfHeight", &Camera::halfHeight);
    type.Field("background", &Camera::background);
}

Camera* Camera::Main() {
    while (!cameras.empty() && !(cameras.back() && cameras.back()->Running())) cameras.pop_back();
    return cameras.empty() ? nullptr : cameras.back().Get();
}

Rect Camera::View() const { return ScreenToWorldMatrix().Bounds({{}, Screen::size}); }

void Camera::OnEnable() {
    // Takes out this camera's earlier entry, so that enabling it again moves it to the end.
    std::erase_if(cameras, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
    cameras.emplace_back(this);
}

Matrix Camera::ScreenToWorldMatrix() const {
    // A halfHeight of 3.2 on a screen 640 pixels high gives 0.01 units a pixel.
    const float unitsPerPixel = 2 * halfHeight / Screen::size.y;
    Matrix matrix{Owner().Right() * unitsPerPixel, Owner().Up() * unitsPerPixel, {}};
    // Puts the middle of the screen on the object.
    matrix.origin = Owner().Position() - matrix.Direction(Screen::size / 2);
    return matrix;
}

}  // namespace engine
