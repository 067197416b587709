#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class PauseMenuScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<PauseMenuScript>& type) { type.Extends<BaseUIMenu>(); }

    inline static bool Leaving = false;
};

}  // namespace game
