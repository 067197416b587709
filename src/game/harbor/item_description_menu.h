#pragma once

#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
}

namespace game {

class ItemView;
struct InventoryItem;

/// One item at full size, with all there is to know about it.
class ItemDescriptionMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<ItemDescriptionMenu>& type);

    /// Comes before `Show`.
    void UpdateView(const InventoryItem& item);
    void Hide() override;
    void BeforeDeactivateSelf() override;

private:
    engine::Ref<ItemView> view;
    engine::Ref<engine::Label> itemQualityText, itemTypeText, itemRarityText, itemDescText;
};

}  // namespace game
