#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class CustomizationScreen : public BaseUIMenu {
public:
    inline static bool inExitShipyardTutorial = false;
};

}  // namespace game
