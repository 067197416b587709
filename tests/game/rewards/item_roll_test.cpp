/*
 * Rolls many lootboxes and checks the shares of item kinds, the effect of a box's level and the
 * range of tiers for a league. Roll builds a box of five items and returns them in order, which
 * matters because the level acts on the first places. Shares are compared within a tolerance,
 * while the rules for single items are checked on every roll.
 */
#include "game/rewards/item_roll.h"

#include <gtest/gtest.h>

#include <set>

#include "game/state/inventory_script.h"
#include "support/saved_game.h"

namespace game {
namespace {

constexpr int kBoxes = 20000;

class LootboxRoll : public testing::Test {
protected:
    // The member saved is constructed before this body runs, so the inventory is initialised with
    // the saved game in place.
    LootboxRoll() { InventoryScript::Init(); }

    static std::vector<RolledItem> Roll(int league, int lvl, bool withGadgets = true) {
        Lootbox box;
        box.randItemsCount = 5;
        box.leagueNum = league;
        box.lvl = lvl;
        return RollLootboxItems(box, withGadgets);
    }

    SavedGame saved;
};

TEST_F(LootboxRoll, KindsFollowTheirChances) {
    const struct {
        bool withGadgets;
        // Without gadgets their 39 percent goes to the cats, 30 + 39 = 69, and the hulls keep
        // theirs.
        double hulls, cats, gadgets;
    } cases[] = {{true, 31, 30, 39}, {false, 31, 69, 0}};
    for (const auto& expected : cases) {
        // 100 percent over 5 * 20000 items, so each adds 0.001.
        constexpr double kShare = 100.0 / (5 * kBoxes);
        double hulls = 0, cats = 0, gadgets = 0;
        for (int i = 0; i < kBoxes; ++i)
            for (const auto& [item, raised] : Roll(5, 0, expected.withGadgets))
                (item.IsHull() ? hulls : item.IsCat() ? cats : gadgets) += kShare;
        EXPECT_NEAR(hulls, expected.hulls, 0.5);
        EXPECT_NEAR(cats, expected.cats, 0.5);
        EXPECT_NEAR(gadgets, expected.gadgets, expected.withGadgets ? 0.5 : 0);
    }
}

TEST_F(LootboxRoll, TheLevelRaisesTheFirstItemsAndMakesTheFirstRare) {
    const struct {
        int lvl;
        double rarePercent, tolerance;
    } cases[] = {{0, 6, 0.5}, {1, 26, 0.9}, {2, 51, 0.9}, {3, 100, 0}};
    for (auto [lvl, rarePercent, tolerance] : cases) {
        int rares = 0;
        for (int i = 0; i < kBoxes; ++i) {
            const std::vector<RolledItem> items = Roll(6, lvl);
            rares += items[0].item.IsRare();
            for (int place = 0; place < 5; ++place) {
                const auto& [item, raised] = items[place];
                ASSERT_EQ(raised, place < lvl);
                // In league 6 the tiers run from 3 to 6. A raised item is one tier higher, from 4
                // to 7, as the bool adds 1.
                ASSERT_TRUE(item.tier >= 3 + raised && item.tier <= 6 + raised) << item.tier;
                ASSERT_FALSE(place > 0 && item.IsRare());
            }
        }
        EXPECT_NEAR(100.0 * rares / kBoxes, rarePercent, tolerance) << "level " << lvl;
    }
}

TEST_F(LootboxRoll, TiersSpanTheLeaguesRange) {
    // The range runs from three below the league up to the league, kept within 0 and 14: league 1
    // gives 0 to 1 instead of -2 to 1, and league 16 gives 13 to 14 instead of 13 to 16.
    const std::pair<int, std::set<int>> cases[] = {{1, {0, 1}}, {3, {0, 1, 2, 3}}, {4, {1, 2, 3, 4}}, {16, {13, 14}}};
    for (const auto& [league, expected] : cases) {
        std::set<int> tiers;
        for (int i = 0; i < 100; ++i)
            for (const RolledItem& rolled : Roll(league, 0)) tiers.insert(rolled.item.tier);
        EXPECT_EQ(tiers, expected) << "league " << league;
    }
}

}  // namespace
}  // namespace game
