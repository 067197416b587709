#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class QuickFightMenuScript : public BaseUIMenu {
public:
};

}  // namespace game
