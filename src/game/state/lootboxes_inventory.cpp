/*
 * Binds the harbor slots to JSON and searches them from the lowest index up.
 */
#include "game/state/lootboxes_inventory.h"

#include "game/state/json.h"

namespace game {

void LootboxesInventory::Describe(JsonFields<LootboxesInventory>& json) {
    json.Field("lootboxesList", &LootboxesInventory::lootboxesList);
}

int LootboxesInventory::GetEmptySlotIdx() const {
    for (int slot = 0; slot < kLootboxSlotCount; ++slot)
        if (lootboxesList[slot].IsEmpty()) return slot;
    return -1;
}

int LootboxesInventory::GetOpeningSlotIdx() const {
    for (int slot = 0; slot < kLootboxSlotCount; ++slot)
        if (lootboxesList[slot].IsOpening()) return slot;
    return -1;
}

int LootboxesInventory::GetUpgradableLootboxIdx() const {
    int found = -1;
    // Starting at the top level shuts out boxes that cannot rise. Equal levels are skipped, so a
    // tie keeps the earlier slot: waiting boxes of levels 2, 1 and 1 in slots 0 to 2 give slot 1.
    int lowestLevel = kMaxLootboxLevel;
    for (int slot = 0; slot < kLootboxSlotCount; ++slot) {
        const Lootbox& box = lootboxesList[slot];
        if (box.IsEmpty() || box.IsOpening() || box.lvl >= lowestLevel) continue;
        found = slot;
        lowestLevel = box.lvl;
    }
    return found;
}

}  // namespace game
