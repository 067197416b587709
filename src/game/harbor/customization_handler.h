#pragma once

#include "engine/scene/component.h"

namespace game {

/// Incomplete.
class CustomizationHandler : public engine::Component {
public:
    void UpdateShip(bool) {}

    inline static bool inFuseProcess = false;
};

}  // namespace game
