#pragma once

#include <string>

namespace game {

struct InventoryItem;

std::string ItemNameText(const InventoryItem& item);

/// For a level that counts from 0: "Lv. 1", up to the word for the maximum.
std::string ItemLevelText(int lvl);

/// A bonus of 1.15 is "+15%".
std::string RareBonusText(float rarityBonus);

}  // namespace game
