#pragma once

#include <array>

#include "game/state/lootbox.h"

namespace game {

/// The harbor's lootbox slots. Each search gives a slot's index, or -1.
struct LootboxesInventory {
    static void Describe(JsonFields<LootboxesInventory>& json);

    int GetEmptySlotIdx() const;
    int GetOpeningSlotIdx() const;
    /// The box of the lowest level among those that can still rise: not opening, and below the top level.
    int GetUpgradableLootboxIdx() const;

    std::array<Lootbox, kLootboxSlotCount> lootboxesList;
};

}  // namespace game
