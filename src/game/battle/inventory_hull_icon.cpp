/*
 * Ties the slot objects, rare details and shield part of a hull's icon to field names, without
 * behaviour of its own.
 */
#include "game/battle/inventory_hull_icon.h"

#include "game/battle/rare_item_detail_script.h"

namespace game {

ENGINE_COMPONENT(InventoryHullIcon);

void InventoryHullIcon::Describe(engine::Type<InventoryHullIcon>& type) {
    type.Field("CatSlots", &InventoryHullIcon::CatSlots);
    type.Field("rareDetails", &InventoryHullIcon::rareDetails);
    type.Field("ShieldStuff", &InventoryHullIcon::ShieldStuff);
}

}  // namespace game
