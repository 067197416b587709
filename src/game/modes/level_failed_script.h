#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class LevelFailedScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<LevelFailedScript>& type) { type.Extends<BaseUIMenu>(); }

    void Show(bool goingBack) override;
};

}  // namespace game
