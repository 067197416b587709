/*
 * Ties the icon's list of rare details to a field name, without behaviour of its own.
 */
#include "game/battle/inventory_cat_icon.h"

#include "game/battle/rare_item_detail_script.h"

namespace game {

ENGINE_COMPONENT(InventoryCatIcon);

void InventoryCatIcon::Describe(engine::Type<InventoryCatIcon>& type) {
    type.Field("rareDetails", &InventoryCatIcon::rareDetails);
}

}  // namespace game
