#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Asks a new player for consent to data processing. The consent itself is the top bar's toggle.
class GDPRMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<GDPRMenu>& type) { type.Extends<BaseUIMenu>(); }

    void BeforeDeactivateSelf() override;
};

}  // namespace game
