#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The view of the world, centred on its object and turned with it.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The running camera that was enabled last, or null.
    static Camera* Main();

    /// The upright rectangle around what it sees.
    Rect View() const;
    Vec2 ScreenToWorld(Vec2 pixels) const { return ScreenToWorldMatrix() * pixels; }
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreenMatrix() * point; }
    Matrix WorldToScreenMatrix() const { return ScreenToWorldMatrix().Inverse(); }

    float halfHeight = 3.2f;  // world units
    Color background{0, 0, 0};

private:
    void OnEnable() override;
    Matrix ScreenToWorldMatrix() const;
};

}  // namespace engine
