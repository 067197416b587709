/*
 * Makes the random choices behind prizes: the kind, the tier and the rarity. A lootbox combines
 * them item by item, using its own league for the tiers and its level for the rare chance and the
 * tier bonuses.
 */
#include "game/rewards/item_roll.h"

#include "engine/core/random.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

constexpr int kFirstLeagueWithGadgets = 2;

int RollPercent() { return engine::Random().Range(0, 100); }

}  // namespace

bool GadgetsDrop() { return LocalData::AvatarLvl >= kFirstLeagueWithGadgets; }

ItemKind RollItemKind(bool withGadgets) {
    const int roll = RollPercent();
    // Rolls run from 0 to 99 and the bound is included, so a probability of 30 covers 31 of them.
    if (roll <= Constants::HullDropProbability) return ItemKind::Hull;
    const bool beyondCats = roll > Constants::HullDropProbability + Constants::CatDropProbability;
    return withGadgets && beyondCats ? ItemKind::Gadget : ItemKind::Cat;
}

InventoryItem RollItem(ItemKind kind, int tier, bool rare) {
    constexpr int kAny = InventoryScript::kAny;
    if (kind == ItemKind::Hull) return InventoryScript::DropHull(tier, kAny, kAny, rare);
    if (kind == ItemKind::Cat) return InventoryScript::DropCat(tier, kAny, rare);
    return InventoryScript::DropGadget(tier, kAny, rare);
}

int RollTier(int league) {
    return engine::Random().Range(ForLeague(Constants::DropItemMinLvlInLeague, league), league + 1);
}

std::vector<RolledItem> RollLootboxItems(const Lootbox& box, bool withGadgets) {
    // Decided once for the whole box, before the loop. The level has to lie within the chance
    // table, or `at` throws.
    const bool firstIsRare = RollPercent() <= Constants::RareItemChanceForLootboxLvl.at(box.lvl);
    int bonusesLeft = box.lvl;
    std::vector<RolledItem> items;
    for (int i = 0; i < box.randItemsCount; ++i) {
        int tier = RollTier(box.leagueNum);
        // Each bonus raises one item by one tier, earliest items first: a box of level 2 spends
        // its bonuses on the first two items that this check admits.
        const bool raised = bonusesLeft > 0 && tier <= kTierCount;
        if (raised) {
            ++tier;
            --bonusesLeft;
        }
        items.push_back({RollItem(RollItemKind(withGadgets), tier, firstIsRare && i == 0), raised});
    }
    return items;
}

}  // namespace game
