#pragma once

#include "game/state/lootbox.h"

namespace game {

/// The boxes that rubies buy: the big one, the super one, one of hulls and one of cats.
constexpr int kShopLootboxCount = 4;

struct ShopLootboxPromise {
    int items = 0;
    /// Now and then there is one more.
    int rareItems = 0;
};

ShopLootboxPromise PromiseOfShopLootbox(int idx);

/// For the player's league. Adds nothing to the inventory.
Lootbox RollShopLootbox(int idx);

}  // namespace game
