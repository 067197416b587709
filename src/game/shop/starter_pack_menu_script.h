#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class StarterPackMenuScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<StarterPackMenuScript>& type) { type.Extends<BaseUIMenu>(); }
};

}  // namespace game
