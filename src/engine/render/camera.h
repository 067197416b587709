#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The view of the world, centred on its object.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The running camera that was enabled last, or null.
    static Camera* Main();

    Rect View() const;
    Vec2 ScreenToWorld(Vec2 pixels) const;
    Vec2 WorldToScreen(Vec2 point) const;

    float halfHeight = 3.2f;  // world units
    Color background{0, 0, 0};
};

}  // namespace engine
