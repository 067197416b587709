/*
 * Builds the short texts that name an item, its level and its rarity bonus.
 */
#include "game/rewards/item_texts.h"

#include "engine/core/math.h"
#include "engine/text/localization.h"
#include "game/state/inventory_item.h"

namespace game {

std::string ItemNameText(const InventoryItem& item) { return engine::Localize("item_" + item.GetName()); }

std::string ItemLevelText(int lvl) {
    // Levels past the maximum read the same as the maximum itself.
    if (lvl >= kMaxItemLevel) return engine::Localize("Maximum");
    return engine::Localize("level_short") + " " + std::to_string(lvl + 1);
}

std::string RareBonusText(float rarityBonus) {
    // Rounded because 1.15 has no exact float, and cutting off could show 14.
    return "+" + std::to_string(engine::RoundToInt((rarityBonus - 1) * 100)) + "%";
}

}  // namespace game
