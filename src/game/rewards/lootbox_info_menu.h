#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class LootboxInfoMenu : public BaseUIMenu {
public:
    void ShowSpeedupTutorial() {}

    inline static bool TimerDecreaseSequenceInProgress = false;
};

}  // namespace game
