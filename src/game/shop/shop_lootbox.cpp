/*
 * Rolls the contents of the shop's lootboxes from a table with one recipe for each box index. The
 * promise shown to the player and the roll read the same row, so they agree on the number of
 * items. An index outside the table throws.
 */
#include "game/shop/shop_lootbox.h"

#include <algorithm>
#include <optional>

#include "engine/core/random.h"
#include "game/rewards/earned_lootbox.h"
#include "game/rewards/item_roll.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

struct Recipe {
    ShopLootboxPromise promise;
    /// How many items have the league's tier, and how many the one below. The rest are two below.
    int atTop, oneBelow;
    std::optional<ItemKind> onlyKind;
};

constexpr std::array<Recipe, kShopLootboxCount> kRecipes{{
    {{Constants::ShopBigLootboxItemsCount, 2}, 2, 3, std::nullopt},
    {{Constants::ShopSuperLootboxItemsCount, 5}, 4, 5, std::nullopt},
    {{Constants::HullLootboxItemCount, 1}, 1, 2, ItemKind::Hull},
    {{Constants::CatLootboxItemCount, 1}, 1, 2, ItemKind::Cat},
}};

InventoryItem RollShopItem(ItemKind kind, int tier, bool rare) {
    constexpr int kFewestSlots = 2;
    if (kind != ItemKind::Hull) return RollItem(kind, tier, rare);
    // A roll of one slot is raised to two, the fewest a shop hull has.
    const int slots = std::max(kFewestSlots, engine::Random().Range(1, LocalData::MaxSlotsCount + 1));
    return InventoryScript::DropHull(tier, InventoryScript::kAny, slots, rare);
}

}  // namespace

ShopLootboxPromise PromiseOfShopLootbox(int idx) { return kRecipes.at(idx).promise; }

Lootbox RollShopLootbox(int idx) {
    const auto& [promise, atTop, oneBelow, onlyKind] = kRecipes.at(idx);
    Lootbox box{.piastres = ShareOfHuntCoins(Constants::ShopLootboxCoinsMult),
                .imgIdx = LootboxImage::kFirstShop + idx};
    const bool lucky = engine::Random().Range(0, 100) <= Constants::OneMoreRareItemsInShopBoxChance;
    for (int i = 0; i < promise.items; ++i) {
        // For the super box in league 6, items 0 to 3 get tier 6, items 4 to 8 tier 5 and the rest
        // tier 4. In league 1 the rest would fall to -1 and are held at 0.
        const int tier = std::max(0, LocalData::AvatarLvl - (i >= atTop) - (i >= atTop + oneBelow));
        const ItemKind kind = onlyKind ? *onlyKind : RollItemKind(true);
        // Rare items come first, so they take the highest tiers. A lucky box has one more.
        box.items.push_back(RollShopItem(kind, tier, i < promise.rareItems + lucky));
    }
    return box;
}

}  // namespace game
