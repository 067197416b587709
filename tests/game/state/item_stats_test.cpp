/*
 * Checks the numbers derived from items: HP, damage, reload, rarity bonuses and a ship's total
 * strength. The fixture replaces the catalogue with a few entries of one tier each, and small
 * helpers build items and ships from them, so the expected values can be worked out by hand. The
 * last test turns to ShipSetupData itself, which has to give back the hull and items that were put
 * into it.
 */
#include <gtest/gtest.h>

#include "game/state/local_data.h"
#include "support/saved_game.h"

namespace game {
namespace {

InventoryItem Item(int id) {
    // The catalogue below has one tier per entry and a default item has tier -1, so the tier must
    // be set here.
    InventoryItem item{.tier = 0};
    (id < ItemId::kFirstCat ? item.hullData.id : item.catData.id) = id;
    return item;
}

// The bonus is a factor, so 1.25 means a quarter more, and it applies when the favoured type
// matches.
InventoryItem Rare(int id, int favouredType, float bonus) {
    InventoryItem item = Item(id);
    item.rarityType = favouredType;
    item.rarityBonus = bonus;
    return item;
}

// Without an item, slot 2 receives an empty one, which leaves the captain as the ship's sole
// weapon.
ShipSetupData Ship(const InventoryItem& hull, const InventoryItem& item = {}) {
    ShipSetupData ship;
    ship.SetHull(hull);
    ship.SetItemInSlot(2, item);
    return ship;
}

/// A catalogue of round numbers, so that tuning the real one moves nothing here.
class ItemStatsTest : public testing::Test, public SavedGame {
    void SetUp() override {
        // A hull tier holds the base HP and the HP gained per level.
        InventoryScript::hullsData.entries = {
            {.id = ItemId::kSubmarine, .type = ItemType::kSubmarine, .tiers = {{100, 12.5f}}},
            {.id = ItemId::kBoat, .type = ItemType::kBoat, .tiers = {{1000, 0}}}};
        // The first four numbers are HP, damage, extra damage and critical chance in percent. The
        // next four are what each level adds to them, in the same order.
        InventoryScript::catsData.entries = {
            {.id = ItemId::kSniper, .type = ItemType::kSniper, .tiers = {{50, 60, 36, 25, 5, 4, 2, 0.5f}}},
            {.id = ItemId::kCannon, .type = ItemType::kCannon, .tiers = {{50, 90, 0, 0}}},
            {.id = ItemId::kCaptain, .type = ItemType::kCannon, .tiers = {{50, 30, 999, 20}}}};
        // Base values alternate with their gain per level: HP 40 + 2, duration 4 + 0.5, pig HP 20
        // + 3, pig damage 10 + 1.
        const GadgetUpgradeTierData gadget{40, 2, 4, 0.5f, 20, 3, 10, 1};
        InventoryScript::gadgetsData.entries = {
            {{.id = ItemId::kBerserk, .type = ItemType::kBerserk, .tiers = {gadget}}, 12},
            {{.id = ItemId::kPigGeneratorDoctor, .type = ItemType::kPigGenerator, .tiers = {gadget}}, 14}};
    }
};

TEST_F(ItemStatsTest, HpIsCutTowardZero) {
    // Level 3 gives (100 + 3 * 12.5) * 1.1 = 151.25, cut to 151, and -2.7 becomes -2 rather than
    // -3. The first row depends on float arithmetic: 0.95f is slightly below 0.95, yet the product
    // rounds to exactly 95, whereas in double it would be cut to 94.
    const struct {
        int lvl;
        float multiplier;
        int hp;
    } cases[] = {{0, 0.95f, 95}, {3, 1.1f, 151}, {0, -0.027f, -2}};
    for (auto [lvl, multiplier, hp] : cases) {
        InventoryItem hull = Item(ItemId::kSubmarine);
        hull.lvl = lvl;
        hull.hpFromNominal = multiplier;
        EXPECT_EQ(hull.GetHP(), hp);
    }
}

TEST_F(ItemStatsTest, EachKindHasItsOwnStats) {
    // HP, damage, extra damage, critical chance, duration, pig damage, pig HP, reload
    using Stats = std::array<double, 8>;
    // At level 2 the sniper has (60 + 2 * 4) * 1.25 = 85 damage and (25 + 2 * 0.5) * 0.75 = 19.5
    // critical chance. Pig HP is (20 + 2 * 3) * 0.75 = 19.5, cut to 19. The berserk has the same
    // tier data as the pig generator but reports no pig stats.
    const std::pair<int, Stats> cases[] = {
        {ItemId::kSubmarine, {125, 0, 0, 0, 0, 0, 0, 0}},
        {ItemId::kSniper, {60, 85, 30, 19.5, 0, 0, 0, 3}},
        {ItemId::kBerserk, {44, 0, 0, 0, 5, 0, 0, 12}},
        {ItemId::kPigGeneratorDoctor, {44, 0, 0, 0, 5, 15, 19, 14}},
    };
    for (const auto& [id, expected] : cases) {
        InventoryItem item = Item(id);
        item.lvl = 2;
        item.catData = {item.catData.id, -1, 1.25f, 0.75f, 0.75f};
        // Multiplying by 1.0 turns the whole numbers into double, since braces do not allow a
        // narrowing conversion from int.
        const Stats stats{1.0 * item.GetHP(),
                          1.0 * item.GetDmg(),
                          1.0 * item.GetExtraDmg(),
                          item.GetCritChance(),
                          item.GetGadgetActivationDuration(),
                          1.0 * item.GetPigDmg(),
                          1.0 * item.GetPigHp(),
                          item.GetReload()};
        EXPECT_EQ(stats, expected) << "item " << id;
    }
}

TEST_F(ItemStatsTest, ARareItemAddsHpToTheHullItFavours) {
    // The bonus is 1000 * (factor - 1), cut to a whole number. 1.05f and 1.15f lie just below
    // their decimal values, so they give 49 and 149 rather than 50 and 150.
    for (auto [bonus, hp] : {std::pair{1.05f, 49}, {1.10f, 100}, {1.15f, 149}, {1.25f, 250}})
        EXPECT_EQ(Ship(Item(ItemId::kBoat), Rare(ItemId::kSniper, ItemType::kBoat, bonus)).GetHullBonusHp(), hp)
            << bonus;
    EXPECT_EQ(Ship(Item(ItemId::kBoat), Rare(ItemId::kSniper, ItemType::kAirship, 1.25f)).GetHullBonusHp(), 0);
}

TEST_F(ItemStatsTest, StrengthIsHullHpTimesDamageRate) {
    // Per second: the captain 30 * 1.2 / 3 = 12, the sniper (60 + 36 / 3) * 1.25 / 3 = 30, the cannon 90 / 3 = 30.
    const auto boatFavouring = [](int type) { return Rare(ItemId::kBoat, type, 1.25f); };
    // The captain fires without being fitted and counts as a cannon, so a hull that favours
    // cannons lifts him from 12 to 15. His extra damage of 999 must not count. A gadget adds the
    // 30 of a plain cannon and gets no bonus itself, whatever the hull favours: 12 + 30 = 42 and
    // 15 + 30 = 45.
    const struct {
        const char* what;
        ShipSetupData ship;
        unsigned strength;
    } cases[] = {
        {"captain alone", Ship(Item(ItemId::kBoat)), 12'000},
        {"favoured captain", Ship(boatFavouring(ItemType::kCannon)), 15'000},
        {"sniper", Ship(Item(ItemId::kBoat), Item(ItemId::kSniper)), 42'000},
        {"favoured sniper", Ship(boatFavouring(ItemType::kSniper), Item(ItemId::kSniper)), 49'500},
        {"rare sniper", Ship(Item(ItemId::kBoat), Rare(ItemId::kSniper, ItemType::kBoat, 1.25f)), 52'500},
        {"gadget of the favoured type", Ship(boatFavouring(ItemType::kBerserk), Item(ItemId::kBerserk)), 42'000},
        {"gadget where cannons are favoured", Ship(boatFavouring(ItemType::kCannon), Item(ItemId::kBerserk)), 45'000},
    };
    for (const auto& [what, ship, strength] : cases) EXPECT_EQ(ship.CalculateStrength(), strength) << what;
}

TEST_F(ItemStatsTest, AShipGivesBackWhatWasFitted) {
    // isNew, fuzePoints, selected and installedSlotIdx keep their default values in both items, so
    // the comparisons do not show whether a ship carries them.
    const InventoryItem hull{7, 2, 0.9f, true, 0, 1.1f, 1002, {2, {false, true, true, false}, false, true, true}};
    const InventoryItem cat{3, 4, 0.8f, true, 0, 1.2f, 1, {}, {ItemId::kHarpoon, -1, 0.85f, 0.95f, 1.05f}};
    ShipSetupData ship = Ship(hull, cat);
    EXPECT_EQ(ship.GetHull(), hull);
    EXPECT_EQ(ship.GetItemInSlot(2), cat);
    EXPECT_EQ(ship.GetItemInSlot(0), InventoryItem());
    // The shield is not fitted by hand: it takes its tier and level from the hull.
    EXPECT_EQ(ship.GetShield(), (InventoryItem{.tier = 7, .lvl = 2, .catData = {.id = ItemId::kShield}}));
    EXPECT_EQ(Ship(Item(ItemId::kSubmarine)), ShipSetupData());

    ship.NickName = "Tom";
    EXPECT_EQ(ship.GetNicknameString(), "Tom");
    ship.Prestige = 3;
    // A prestige above zero is appended as a sprite tag followed by the number.
    EXPECT_EQ(ship.GetNicknameString(), "Tom<sprite=\"button_icons\" index=45>3");
}

}  // namespace
}  // namespace game
