#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class GetItemForAdMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<GetItemForAdMenu>& type) { type.Extends<BaseUIMenu>(); }

    /// Having nothing to offer, it lets the main menu's chain go on.
    void Show(bool goingBack) override;

    int ItemDropTier = 0;
};

}  // namespace game
