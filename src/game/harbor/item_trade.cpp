/*
 * Turns items into fuse points, prices and levels. An item's worth is scaled by its rarity, and
 * for a fuse also by its likeness to the target. WithFusePoints works on a copy, so a fuse can be
 * previewed without changing the stored item.
 */
#include "game/harbor/item_trade.h"

#include <algorithm>

#include "engine/core/math.h"
#include "game/state/constants.h"
#include "game/state/inventory_item.h"

namespace game {
namespace {

float Worth(const InventoryItem& item) {
    return static_cast<float>(item.fuzePoints + Constants::selfFusePontsByLvl[item.tier][item.lvl]);
}

// A common item counts as 1, whatever its rarityBonus holds.
float Rarity(const InventoryItem& item) { return item.IsRare() ? item.rarityBonus : 1; }

float Similarity(const InventoryItem& a, const InventoryItem& b) {
    if (a.IsHull() != b.IsHull()) return Constants::fuseNoSimilarityMult;
    return a.GetItemType() == b.GetItemType() ? Constants::fuseSameItemTypeMult : Constants::fuseSameItemSortMult;
}

// Reads the entry after the current level, so callers must rule out kMaxItemLevel first.
int NextLevelNeed(const InventoryItem& item) { return Constants::fuzePontsForLvlUp[item.tier][item.lvl + 1]; }

}  // namespace

int CalcFusePointsFromItem(const InventoryItem& material, const InventoryItem& target) {
    return engine::ToInt(Similarity(material, target) * Worth(material) * Rarity(material));
}

int FusePrice(const InventoryItem& target, int points) {
    return engine::ToInt(Constants::FusePointsToUpgradePriceMult[target.tier] * static_cast<float>(points));
}

int SellPrice(const InventoryItem& item) {
    // The fraction is cut before the rarity counts: 10.7 with a bonus of 1.5 gives 15, not 16.05.
    return engine::ToInt(Rarity(item) * std::trunc(Constants::FusePointsToSellPriceMult * Worth(item)));
}

InventoryItem WithFusePoints(InventoryItem item, int points) {
    item.fuzePoints += points;
    while (item.lvl < kMaxItemLevel && item.fuzePoints >= NextLevelNeed(item)) {
        // The need depends on the level, so it is paid before the level rises. With needs of 50
        // and then 80, 140 points buy two levels and leave 10.
        item.fuzePoints -= NextLevelNeed(item);
        ++item.lvl;
    }
    return item;
}

float FuseProgress(const InventoryItem& item, int morePoints) {
    if (item.lvl == kMaxItemLevel) return 1;
    return std::min(1.f, static_cast<float>(item.fuzePoints + morePoints) / static_cast<float>(NextLevelNeed(item)));
}

}  // namespace game
