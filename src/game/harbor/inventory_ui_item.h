#pragma once

#include "engine/scene/component.h"

namespace game {

/// Incomplete.
class InventoryUIItem : public engine::Component {
public:
    inline static bool backButtonClicked = false;
};

}  // namespace game
