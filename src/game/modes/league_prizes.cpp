/*
 * Works out what a won league brings: the names of its unlocks, from a fixed table, and a lootbox
 * made of listed drops and random rolls. The listed drops go by the league that was won, the coins
 * and the rolled items by the league that the player is in now.
 */
#include "game/modes/league_prizes.h"

#include <span>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/rewards/fixed_drop.h"
#include "game/rewards/item_roll.h"
#include "game/state/constants.h"
#include "game/state/pig_hunt_data.h"
#include "game/state/text_lists.h"

namespace game {
namespace {

/// From league 1. A new tier is named by its stars and its quality.
constexpr std::array<std::string_view, kLeagueCount> leagueUnlocks{
    "Unlockable_Hull2Slots,item_piggenerator-mk1,New_Tier|3|0",
    "Unlockable_Hull3Slots,item_bandolier-multi,New_Tier|4|0",
    "item_bandolier-piercing,item_piggenerator-mk2,New_Tier|5|0",
    "Unlockable_Hull4Slots,item_piggenerator-doctor,New_Tier|1|1",
    "item_bandolier-stun,item_cannon,New_Tier|2|1",
    "item_berserk,New_Tier|3|1",
    "New_Tier|4|1",
    "New_Tier|5|1",
    "New_Tier|1|2",
    "New_Tier|2|2",
    "New_Tier|3|2",
    "New_Tier|4|2",
    "New_Tier|5|2",
};

/// The box's lesser items come from this many tiers below the new league's.
constexpr int kLesserTiers = 3;

/// Empty beyond the table's ends.
std::vector<std::string> ListAt(std::span<const std::string_view> table, int idx) {
    return SplitList(idx >= 0 && idx < std::ssize(table) ? table[idx] : "");
}

InventoryItem RollAnyItem(int tier) { return RollItem(RollItemKind(true), tier, false); }

}  // namespace

// The table starts with league 1 at index 0.
std::vector<std::string> LeagueUnlocks(int wonLeague) { return ListAt(leagueUnlocks, wonLeague - 1); }

Lootbox RollLeagueWinLootbox(int wonLeague, int newLeague) {
    // Has to come first, as the coin amount below is read from PigHuntData.
    PigHuntData::LoadLevelData(newLeague);
    Lootbox box{.name = "league_win_lootbox",
                .piastres = engine::ToInt(PigHuntData::PiastresAmount * Constants::LeagueWinLootboxCoinsMult),
                .ruby = Constants::LeagueCompleteRubiesReward,
                .imgIdx = LootboxImage::kRare,
                .leagueNum = wonLeague};

    // Indexed by the league number itself, without the -1 of LeagueUnlocks: league 1 reads entry
    // 1.
    const std::vector<std::string> fixed = ListAt(Constants::DropAfterLvl, wonLeague);
    for (const std::string& entry : fixed)
        if (const std::optional<InventoryItem> item = RollFixedDrop(entry)) box.items.push_back(*item);
    // Rolls fill up what the list leaves free: with 2 listed drops and a count of 5, three items
    // are rolled. A listed drop that yields no item still uses up its place.
    for (auto i = std::ssize(fixed); i < Constants::LeagueWinCurrentLvlItemsCount; ++i)
        box.items.push_back(RollAnyItem(newLeague));
    // For league 5 the lower bound is 5 - 3 = 2; for league 2 it stops at 0.
    for (int i = 0; i < Constants::LeagueWinContainerRandItemsCount; ++i)
        box.items.push_back(RollAnyItem(engine::Random().Range(std::max(0, newLeague - kLesserTiers), newLeague)));
    return box;
}

}  // namespace game
