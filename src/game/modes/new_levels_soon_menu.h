#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// The notice at the far edge of the league map: there are no more leagues beyond it.
class NewLevelsSoonMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<NewLevelsSoonMenu>& type) { type.Extends<BaseUIMenu>(); }

    void BeforeDeactivateSelf() override;
};

}  // namespace game
