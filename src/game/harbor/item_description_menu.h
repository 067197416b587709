#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

struct InventoryItem;

/// Incomplete.
class ItemDescriptionMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<ItemDescriptionMenu>& type) { type.Extends<BaseUIMenu>(); }

    void UpdateView(const InventoryItem& /*item*/) {}
};

}  // namespace game
