#pragma once

// What an item is worth in the shipyard.

namespace game {

struct InventoryItem;

/// The points that `material` adds to `target`.
int CalcFusePointsFromItem(const InventoryItem& material, const InventoryItem& target);
/// In coins.
int FusePrice(const InventoryItem& target, int points);
int SellPrice(const InventoryItem& item);

/// Spends the points on as many levels as they buy. What is left stays on the item, at the top level too.
InventoryItem WithFusePoints(InventoryItem item, int points);
/// How far the item, with `morePoints`, has come toward its next level: 0 to 1.
float FuseProgress(const InventoryItem& item, int morePoints = 0);

}  // namespace game
