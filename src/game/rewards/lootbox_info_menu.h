#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class LootboxInfoMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<LootboxInfoMenu>& type) { type.Extends<BaseUIMenu>(); }

    void ShowSpeedupTutorial() {}

    inline static bool TimerDecreaseSequenceInProgress = false;
    inline static bool ShowOpenLootboxAfterHide = false;
    int lootboxIdx = -1;
};

}  // namespace game
