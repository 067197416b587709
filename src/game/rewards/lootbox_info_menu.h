#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class LootboxInfoMenu : public BaseUIMenu {
public:
    inline static bool TimerDecreaseSequenceInProgress = false;
};

}  // namespace game
