/*
 * Follows the player's hulls, cats and lootboxes through adding, saving, loading, repair and
 * migration. Tests change the live lists or write raw text into the store, call Restart to load
 * the state again, and then look at both the lists and the stored keys. Text that had to be
 * repaired is kept under a "damaged/" key with a number. The last tests cover the choice of
 * lootbox slots and the countdown of a box that is being opened.
 */
#include <gmock/gmock.h>

#include "game/state/local_data.h"
#include "support/saved_game.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class InventoryTest : public testing::Test, public SavedGame {
protected:
    void SetUp() override { InventoryScript::Init(); }

    // These refer to the live static lists, so after a Restart they show what was loaded. A value
    // that has to outlast a Restart must be copied out first, as `first` and `before` are.
    std::vector<InventoryItem>& hulls = InventoryScript::hullsInventory.itemsList;
    std::vector<InventoryItem>& cats = InventoryScript::catsInventory.itemsList;
    std::array<Lootbox, 4>& boxes = InventoryScript::lootboxesInventory.lootboxesList;
};

std::vector<std::pair<int, int>> IdsAndTiers(const std::vector<InventoryItem>& items) {
    std::vector<std::pair<int, int>> result;
    for (const InventoryItem& item : items) result.emplace_back(item.GetId(), item.tier);
    return result;
}

TEST_F(InventoryTest, ANewPlayerKeepsOneFittedHull) {
    ASSERT_EQ(hulls.size(), 1u);
    const InventoryItem first = hulls[0];
    EXPECT_EQ(first.tier, 0);
    // The first hull has just its first slot active and is already selected.
    EXPECT_EQ(first.hullData, (HullData{first.GetId(), {true, false, false, false}, true}));
    EXPECT_EQ(Store().GetText("inventory_cat"), R"({"itemsList":[]})");
    // The box list gets no key until there is something to save, whereas the empty cat list is
    // written at once.
    EXPECT_FALSE(Store().Has("lootboxes_inventory"));
    Restart();
    EXPECT_THAT(hulls, ElementsAre(first));
}

TEST_F(InventoryTest, AddedItemsAreSortedAndSaved) {
    // Added out of order and marked as not new. Adding sorts by id and then by tier, and sets
    // isNew.
    for (auto [id, tier] : {std::pair{1001, 4}, {1000, 14}, {1001, 3}})
        InventoryScript::AddToInventory({.tier = tier, .isNew = false, .catData = {.id = id}});
    EXPECT_FALSE(LocalData::CanShowItemInfoTutor);
    InventoryScript::AddToInventory(InventoryScript::DropGadget(0, 10001, false));
    EXPECT_TRUE(LocalData::CanShowItemInfoTutor);
    // Gadgets share this list with the cats and follow them, because their ids start higher.
    EXPECT_THAT(IdsAndTiers(cats), ElementsAre(Pair(1000, 14), Pair(1001, 3), Pair(1001, 4), Pair(10001, 0)));
    EXPECT_TRUE(cats[0].isNew);

    const auto before = cats;
    Restart();
    EXPECT_EQ(cats, before);
}

TEST_F(InventoryTest, ItemsThatTheCatalogueCannotServeAreSetAside) {
    hulls[0].hullData.id = 77;
    // The first cat is sound except for its slot, the second is above the top tier of 14, and the
    // third has an id that the catalogue does not know.
    cats = {{.tier = 2, .catData = {.id = 1000, .installedSlotIdx = 3}},
            {.tier = 15, .catData = {.id = 1000}},
            {.tier = 0, .catData = {.id = 4242}}};
    InventoryScript::SaveInventory();
    boxes[1] = {.items = cats, .secToOpen = 60};
    boxes[2] = {.secToOpen = 60, .lvl = 9};
    InventoryScript::SaveLootboxes();
    LocalData::PlayerShipSetup.Edit([](ShipSetupData& ship) { ship.ShipId = 77; });

    Restart();
    // The second restart must find nothing left to repair; otherwise a second damaged copy would
    // appear, which the last check rules out.
    Restart();
    ASSERT_EQ(hulls.size(), 1u);
    EXPECT_TRUE(hulls[0].IsValid() && hulls[0].hullData.selected);
    ASSERT_THAT(IdsAndTiers(cats), ElementsAre(Pair(1000, 2)));
    EXPECT_EQ(cats[0].catData.installedSlotIdx, -1) << "the new hull has no such slot";
    EXPECT_EQ(boxes[1].items.size(), 1u);
    EXPECT_TRUE(boxes[2].IsEmpty());
    // The saved ship used the unknown hull 77, so the setup goes back to its default, which has
    // level -1.
    EXPECT_EQ(LocalData::PlayerShipSetup->Lvl, -1);
    // The copy holds the whole text from before the repair, including the cat that was dropped.
    EXPECT_THAT(Store().GetText("damaged/inventory_cat/1"), HasSubstr("4242"));
    EXPECT_THAT(Store().GetText("damaged/lootboxes_inventory/1"), HasSubstr("4242"));
    EXPECT_FALSE(Store().Has("damaged/inventory_cat/2"));
}

TEST_F(InventoryTest, ADamagedListStillLeavesAHull) {
    Store().SetText("inventory_hull", "{torn");
    Restart();
    EXPECT_EQ(hulls.size(), 1u);
    EXPECT_EQ(Store().GetText("damaged/inventory_hull/1"), "{torn");
}

// Old lists are turned into new items, and their keys are then deleted. The second Restart shows
// that nothing is converted twice, which would add a third hull.
TEST_F(InventoryTest, OldListsAreMigratedOnce) {
    Store().SetText("hulls_inventory", R"({"hullsList":[{"name":"metal_boat","currentTier":6,"hpFromNominal":1.1,
        "activeSlots":[true,true,false,true],"fuzePointsN":2000,"rarityBonus":-1,"rarityCatTypeBonus":-1,
        "selected":true}]})");
    Store().SetText("weapon_inventory", R"({"weaponList":[{"name":"golden_sniper","currentTier":2,"installedSlotIdx":1,
        "hpFromNominal":0.5,"dmgFromNominal":1.1,"extraDmgFromNominal":0.9,"realodFromNominal":1.2,
        "critChanceFromNominal":0.8,"fuzePointsN":9999,"rarityBonus":1.1,"rarityHullTypeBonus":2}]})");
    Restart();
    Restart();

    // The hull from SetUp stays beside the migrated one but gives up its selection.
    ASSERT_EQ(hulls.size(), 2u);
    // The migrated boat is found by its tier, 9 against the 0 of the starting hull.
    const InventoryItem boat = std::ranges::max(hulls, {}, &InventoryItem::tier);
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::array{boat.GetId(), boat.tier, boat.lvl, boat.fuzePoints, boat.rarityType}),
                ElementsAre(1, 9, 1, 1990, 999));
    // Three active slots cost 0.1 for each one after the first: 1.1 - 0.2 = 0.9.
    EXPECT_FLOAT_EQ(boat.hpFromNominal, 0.9f);
    for (const InventoryItem& hull : hulls) EXPECT_EQ(hull.hullData.selected, hull == boat);
    // The old reload multiplier, 1.2, becomes the HP multiplier, and the old HP multiplier of 0.5
    // is dropped.
    EXPECT_THAT(cats, ElementsAre(InventoryItem{12, 0, 1.2f, false, 9999, 1.1f, 2, {}, {1001, 1, 1.1f, 0.9f, 0.8f}}));
    EXPECT_FALSE(Store().Has("hulls_inventory"));
}

TEST_F(InventoryTest, TheLowestWaitingBoxIsTheOneToUpgrade) {
    const LootboxesInventory& slots = InventoryScript::lootboxesInventory;
    boxes[0] = {.secToOpen = 60, .lvl = 2};
    // Has the lowest level, but its opening has already begun, so it is not waiting and box 2 is
    // chosen instead.
    boxes[1] = {.openingStartTime = "1", .secToOpen = 60, .lvl = 0};
    boxes[2] = {.secToOpen = 60, .lvl = 1};
    EXPECT_EQ(slots.GetUpgradableLootboxIdx(), 2);
    EXPECT_EQ(slots.GetEmptySlotIdx(), 3);

    // Level 3 is the top, so a full row of such boxes offers neither an upgrade nor a free slot.
    boxes.fill({.secToOpen = 60, .lvl = 3});
    EXPECT_EQ(slots.GetUpgradableLootboxIdx(), -1);
    EXPECT_EQ(slots.GetEmptySlotIdx(), -1);
}

TEST_F(InventoryTest, TheOpeningBoxCountsDownOnTheServersClock) {
    const DateTime start = DateTime::FromDate(2024, 5, 1);
    boxes[2] = {.openingStartTime = start.Pack(), .secToOpen = 100};
    // After 40.9 of 100 seconds the counter shows 60. A finished box drops to 0 and becomes
    // pending just when nothing stands in the way: during a time sync, or while box 0 is still
    // pending, it is held at 1 second instead.
    const struct {
        double elapsed;
        bool onTimeSync;
        int pendingBefore, secondsLeft, pendingAfter;
    } cases[] = {{40.9, false, -1, 60, -1}, {100, true, -1, 1, -1}, {100, false, -1, 0, 2}, {500, false, 0, 1, 0}};
    for (auto [elapsed, onTimeSync, pendingBefore, secondsLeft, pendingAfter] : cases) {
        InventoryScript::mustShowLootboxOpenByIdx = pendingBefore;
        InventoryScript::RefreshLootboxes(onTimeSync, start + TimeSpan::Seconds(elapsed));
        EXPECT_EQ(boxes[2].secLeftToOpen, secondsLeft) << elapsed;
        EXPECT_EQ(InventoryScript::mustShowLootboxOpenByIdx, pendingAfter) << elapsed;
    }
}

}  // namespace
}  // namespace game
