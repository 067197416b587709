#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class NotEnoughCurrencyMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<NotEnoughCurrencyMenu>& type) { type.Extends<BaseUIMenu>(); }

    void Show(const std::string& /*place*/, int /*piastresToBuy*/) { BaseUIMenu::Show(false); }
};

}  // namespace game
