/*
 * Joins the hull list and the crew list of InventoryScript into one run of indices, and works out
 * which items are on the ship.
 */
#include "game/harbor/strip_items.h"

#include <algorithm>

#include "game/state/inventory_script.h"

namespace game {
namespace {

std::vector<InventoryItem>& Hulls() { return InventoryScript::hullsInventory.itemsList; }
std::vector<InventoryItem>& Crew() { return InventoryScript::catsInventory.itemsList; }

}  // namespace

int StripItemCount() { return HullCount() + static_cast<int>(Crew().size()); }

int HullCount() { return static_cast<int>(Hulls().size()); }

// With three hulls, index 4 is the second of the crew.
InventoryItem& StripItem(int idx) { return idx < HullCount() ? Hulls().at(idx) : Crew().at(idx - HullCount()); }

// Every later index moves down by one, and erasing a hull shifts the crew too, so indices held
// elsewhere must follow.
void EraseStripItem(int idx) {
    if (idx < HullCount())
        Hulls().erase(Hulls().begin() + idx);
    else
        Crew().erase(Crew().begin() + (idx - HullCount()));
}

int ShipHullIdx() {
    const auto marked = std::ranges::find_if(Hulls(), [](const InventoryItem& hull) { return hull.hullData.selected; });
    return marked == Hulls().end() ? 0 : static_cast<int>(marked - Hulls().begin());
}

bool IsOnShip(int idx) {
    if (idx < HullCount()) return idx == ShipHullIdx();
    const int slot = StripItem(idx).catData.installedSlotIdx;
    // A negative slot means not installed, and is ruled out before it can index activeSlots.
    return slot >= 0 && StripItem(ShipHullIdx()).hullData.activeSlots[slot];
}

}  // namespace game
