#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class AdvantureMapScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<AdvantureMapScript>& type) { type.Extends<BaseUIMenu>(); }
};

}  // namespace game
