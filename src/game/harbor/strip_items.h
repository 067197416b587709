#pragma once

#include <optional>

#include "game/state/inventory_item.h"

// The shipyard names an item by its strip index: the hulls come first, then the cats and gadgets.

namespace game {

int StripItemCount();
int HullCount();
/// The stored item itself. Whoever changes it saves the inventory.
InventoryItem& StripItem(int idx);
void EraseStripItem(int idx);

/// The first index that `matches`.
template <class Predicate>
std::optional<int> FindStripIdx(Predicate matches) {
    for (int idx = 0; idx < StripItemCount(); ++idx)
        if (matches(idx)) return idx;
    return std::nullopt;
}

/// The hull that is marked as the ship's, or else the first.
int ShipHullIdx();
/// It is the ship's hull, or it sits in a slot that this hull has.
bool IsOnShip(int idx);

}  // namespace game
