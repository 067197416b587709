/*
 * Prices a shortfall of coins in rubies, then takes that price through a fuse in the shipyard,
 * once a ruby short and once with exactly enough.
 */
#include "game/harbor/shipyard_test.h"
#include "game/shop/not_enough_currency_menu.h"

namespace game {
namespace {

TEST(ConversionPrice, RoundsHalvesToEvenAndIsNeverFree) {
    // At a hundred coins a ruby, 250 is 2.5 and goes to 2, 350 is 3.5 and goes to 4, and 49 would
    // be 0 but is raised to 1.
    const struct { int coins, rubies; } cases[] = {{1, 1}, {49, 1}, {149, 1}, {250, 2}, {251, 3}, {350, 4}};
    for (auto [coins, rubies] : cases) EXPECT_EQ(NotEnoughCurrencyMenu::ConversionPrice(coins), rubies) << coins;
}

using CoinConversion = ShipyardTest;

TEST_F(CoinConversion, OneRubyShortLeadsToTheShopAndTheExactPriceFuses) {
    Own({Hull(ItemId::kBoat, 0, {true}, true), Cat(ItemId::kSniper, 0, 0)}, 49);
    const auto offer = [this] {
        Drag(Slot(0), FuseZone());
        Play("until menu not_enough_currency\ntap Convert\nwait 3");
    };
    Play("include open_shipyard");
    offer();
    Play("expect menu shop on\nexpect menu shipyard off\nback\nuntil menu shipyard 2");
    // A refused conversion leaves both the coins and the sniper untouched.
    EXPECT_EQ(LocalData::Coins, 49);
    EXPECT_EQ(InventoryScript::catsInventory.itemsList.size(), 1u);

    LocalData::Rubies = 1;
    offer();
    Play("expect menu shipyard on\nexpect menu not_enough_currency off");
    EXPECT_EQ(LocalData::Rubies, 0);
    EXPECT_EQ(LocalData::Coins, 0);
    EXPECT_TRUE(InventoryScript::catsInventory.itemsList.empty());
}

}  // namespace
}  // namespace game
