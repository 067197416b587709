#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class PrestigeConfirmMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<PrestigeConfirmMenu>& type) { type.Extends<BaseUIMenu>(); }

    void BeforeDeactivateSelf() override;
};

}  // namespace game
