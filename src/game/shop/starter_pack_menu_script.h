#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class StarterPackMenuScript : public BaseUIMenu {};

}  // namespace game
