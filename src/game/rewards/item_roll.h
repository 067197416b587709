#pragma once

#include <vector>

#include "game/state/inventory_item.h"

// Rolls for prizes. They add nothing to the inventory.

namespace game {

struct Lootbox;

enum class ItemKind { Hull, Cat, Gadget };

/// A player finds gadgets from the second league on.
bool GadgetsDrop();

/// 31 hulls, 30 cats and 39 gadgets in 100. Without gadgets, cats take their share.
ItemKind RollItemKind(bool withGadgets);

/// Any item of that kind.
InventoryItem RollItem(ItemKind kind, int tier, bool rare);

/// A tier of a league's range. In the last leagues it may exceed the highest, which the item rolls cap.
int RollTier(int league);

struct RolledItem {
    InventoryItem item;
    /// The box's level raised it by a tier.
    bool lvlUpBox = false;
};

/// A box's random items. Only the first can be rare.
std::vector<RolledItem> RollLootboxItems(const Lootbox& box, bool withGadgets);

}  // namespace game
