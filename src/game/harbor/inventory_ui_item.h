#pragma once

#include "engine/scene/component.h"

namespace game {

/// Incomplete.
class InventoryUIItem : public engine::Component {
public:
    inline static bool backButtonClicked = false;
    inline static bool otherItemTouchInProgress = false;
};

}  // namespace game
