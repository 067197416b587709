/*
 * Checks the arithmetic behind fusing, selling and the damage chart against hand-worked figures.
 * The first two tests pass items straight to the functions, while the matrix test builds a ship
 * setup in memory and changes it step by step.
 */
#include "game/harbor/item_trade.h"

#include "game/harbor/damage_matrix.h"
#include "game/harbor/shipyard_test.h"

namespace game {
namespace {

using ItemTrade = ShipyardTest;

TEST_F(ItemTrade, AnItemIsWorthItsTierLevelPointsAndRarity) {
    InventoryScript::LoadUpgradeData();
    const struct {
        int tier, lvl, points;
        // A bonus of -1 means none, as tier 0 still gives 50; 1.2 turns the 150 of tier 2 into
        // 180. The price is half the points, rounded down: 275 gives 137.
        float rarity;
        int fusePoints, sellPrice;
    } cases[] = {{0, 0, 0, -1, 50, 25}, {2, 0, 0, 1.2f, 180, 90}, {1, 3, 25, -1, 275, 137}, {5, 0, 0, -1, 1000, 500}};
    for (const auto& [tier, lvl, points, rarity, fusePoints, sellPrice] : cases) {
        InventoryItem item = Cat(ItemId::kSniper, tier);
        item.lvl = lvl;
        item.fuzePoints = points;
        item.rarityBonus = rarity;
        EXPECT_EQ(CalcFusePointsFromItem(item, Hull(ItemId::kBoat, 0)), fusePoints) << "tier " << tier;
        EXPECT_EQ(SellPrice(item), sellPrice) << "tier " << tier;
    }
}

TEST_F(ItemTrade, PointsBuyLevelsUpToTheTopAndTheRestStays) {
    // Three levels cost 300 points, so 320 leaves 20. Ten cost 2750 and are the top, so 3000
    // leaves 250.
    const struct { int points, lvl, left; } cases[] = {{49, 0, 49}, {50, 1, 0}, {320, 3, 20}, {3000, 10, 250}};
    for (const auto& [points, lvl, left] : cases) {
        const InventoryItem item = WithFusePoints(Cat(ItemId::kSniper, 0), points);
        EXPECT_EQ(std::pair(item.lvl, item.fuzePoints), std::pair(lvl, left)) << points << " points";
    }
}

TEST_F(ItemTrade, TheMatrixAddsExtraDamageToOneRowAndHonoursARareHull) {
    Own({Hull(ItemId::kBoat, 0)});
    ShipSetupData ship;
    ship.SetHull(Hull(ItemId::kBoat, 0, {true, true}));
    const float captain = CalculateDamageMatrix(ship).air;
    ship.RarityBonus = 1.5f;
    ship.RarityCatTypeBonus = ItemType::kCannon;
    ship.SetItemInSlot(0, Cat(ItemId::kBerserk, 0));
    EXPECT_FLOAT_EQ(CalculateDamageMatrix(ship).submarine, 1.5f * captain);

    const InventoryItem sniper = Cat(ItemId::kSniper, 0);
    const float perHit = 1.5f * (1 + sniper.GetCritChance() / 100) / 3;
    // The bonus now leaves the captain, who got it under the cannon type, and goes to the sniper.
    ship.RarityCatTypeBonus = ItemType::kSniper;
    ship.SetItemInSlot(1, sniper);
    const DamageMatrix matrix = CalculateDamageMatrix(ship);
    EXPECT_NEAR(matrix.water, captain + perHit * static_cast<float>(sniper.GetDmg()), 0.001);
    EXPECT_EQ(matrix.submarine, matrix.water);
    EXPECT_NEAR(matrix.air - matrix.water, perHit * static_cast<float>(sniper.GetExtraDmg()), 0.001);

    // The shortening follows the rounding: 999.5 already reads 1K.
    for (const auto& [dps, text] : {std::pair{45.67f, "45.7"}, {999, "999.0"}, {999.5f, "1K"}, {1234567, "1KK"}})
        EXPECT_EQ(GetFormattedDps(dps), text);
}

}  // namespace
}  // namespace game
