#pragma once

#include "engine/scene/component.h"

namespace game {

/// On a squarish screen, makes the canvas on its object keep its width.
class HandleCanvasScalingScript : public engine::Component {
private:
    void OnCreate() override;
};

}  // namespace game
