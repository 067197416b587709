#pragma once

#include <optional>
#include <string_view>

#include "game/state/inventory_item.h"

namespace game {

/// Rolls the item of a prize list's entry, `[r_]KIND_[[ID_]TIER][slot_COUNT]`, as in "cat_1003_6", "hull_slot_2" or
/// "r_hull_1_3slot_2". What the entry leaves out is left to chance. Nothing for a kind other than hull, cat or gadget.
std::optional<InventoryItem> RollFixedDrop(std::string_view entry);

}  // namespace game
