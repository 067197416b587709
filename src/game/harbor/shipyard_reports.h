#pragma once

// What the missions and the analytics learn of a drop in the shipyard.

namespace game {

struct InventoryItem;

void ReportInstall();
void ReportSale(const InventoryItem& item, int price);
void ReportFuse(const InventoryItem& material, int price);
/// A fuse that no tutorial asked for.
void ReportUnguidedFuse();

}  // namespace game
