#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class ShopDialog : public BaseUIMenu {
public:
    int anchorSection = 0;
};

}  // namespace game
