#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class HarborUIScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<HarborUIScript>& type) { type.Extends<BaseUIMenu>(); }

    void HideStarterPackAndAdBoxButtons() {}
    void ShowStarterPackBtnIfAvailible() {}
    void ShowFloatingButtons() {}
};

}  // namespace game
