#pragma once

#include "engine/scene/component.h"

namespace game {

/// Incomplete.
class CustomizationHandler : public engine::Component {
public:
    inline static bool inFuseProcess = false;
};

}  // namespace game
