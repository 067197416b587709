/*
 * Drives the shipyard with a simulated pointer and checks what drops do to the inventory, the
 * ship, the coins and the figures on show. Most tests set up a stock, open the shipyard, drag
 * between strip cells, ship slots and the fuse and sell zones, then compare the saved state with
 * the screen through one shared check. A fuse goes on for some time after its drop, so tests wait
 * for it to end before they check its result. The last test makes two thousand seeded random drops
 * and checks the rules that must hold after each.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/physics/collider.h"
#include "engine/render/fade.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/harbor/damage_matrix_view.h"
#include "game/harbor/inventory_ui_item.h"
#include "game/harbor/inventory_world_item.h"
#include "game/harbor/shipyard_test.h"
#include "game/rewards/item_roll.h"
#include "game/rewards/missions_controller_script.h"

namespace game {
namespace {

using engine::Vec2;
using namespace ItemId;

// Strip indexes count hulls first, then cats, and items on the ship keep their index although
// their cells are hidden. Selling or fusing an item shifts the indexes behind it, so the names
// below hold until the first item is gone.
class Shipyard : public ShipyardTest {
protected:
    // Strip indexes of the usual stock.
    enum { kOwnBoat, kSpareAirship, kSpareTorpedo, kOwnSniper, kSpareCannon };

    void Open(int coins = 0) {
        // The boat has slots 0 and 1, with the sniper in slot 1. The airship has slot 0 alone, so
        // fitting it leaves the sniper without a place.
        Own({Hull(kBoat, 0, {true, true}, true), Hull(kAirship, 1), Cat(kTorpedo, 0), Cat(kSniper, 0, 1),
             Cat(kCannon, 4)},
            coins);
        Play("include open_shipyard");
    }

    /// Checks the saved inventory, the saved ship and the ship on show against one another too.
    static void ExpectState(int items, int coins, int hull, const PerSlot<int>& crew) {
        // Reads the inventory back from the save first, so a change that was made in memory but
        // not saved fails the checks below.
        InventoryScript::LoadInventory();
        EXPECT_EQ(StripItemCount(), items);
        EXPECT_EQ(LocalData::Coins, coins);
        EXPECT_EQ(SavedShip().ShipId, hull);
        EXPECT_EQ(SavedShip().InstalledItemsIds, crew);
        EXPECT_EQ(StripItem(ShipHullIdx()).GetId(), hull);
        // Filled with kNone by hand, so that a slot without a cat compares equal to an empty slot
        // in `crew`.
        PerSlot<int> listed{kNone, kNone, kNone, kNone};
        for (int idx = 0; idx < StripItemCount(); ++idx) {
            // The cell of an item on the ship is scaled to nothing rather than removed, which
            // keeps the indexes of the others.
            EXPECT_EQ(Handler().strip->Cell(idx).LocalScale().x == 0, IsOnShip(idx)) << "cell " << idx;
            // The fitted hull counts as on the ship too, but has no slot index to read, so hulls
            // are skipped.
            if (idx >= HullCount() && IsOnShip(idx))
                listed[StripItem(idx).catData.installedSlotIdx] = StripItem(idx).GetId();
        }
        EXPECT_EQ(listed, crew);
        for (int slot = 0; slot < kShipSlotCount; ++slot)
            EXPECT_EQ(Handler().onScreenShip->GetSlotByIndex(slot).HaveInstalledItem(), crew[slot] != kNone) << slot;
    }

    static std::string Text(std::string_view path) {
        return engine::PlainText(Named(path).Get<engine::Label>()->Markup());
    }
};

TEST_F(Shipyard, InstallsSwapsMovesAndUninstalls) {
    Open();
    // Cleared after the opening, so that whatever sets it later is a drop.
    LocalData::ShipSetupChanged = false;
    Drag(Cell(kSpareTorpedo), Nowhere());
    Drag(Cell(kSpareTorpedo), Slot(2));  // which this hull lacks
    ExpectState(5, 0, kBoat, {kNone, kSniper, kNone, kNone});
    EXPECT_FALSE(LocalData::ShipSetupChanged);

    Drag(Cell(kSpareTorpedo), Slot(0));
    ExpectState(5, 0, kBoat, {kTorpedo, kSniper, kNone, kNone});
    EXPECT_TRUE(LocalData::ShipSetupChanged);
    // The sniper in slot 1 goes back to the strip, so the item count stays at 5.
    Drag(Cell(kSpareCannon), Slot(1));
    ExpectState(5, 0, kBoat, {kTorpedo, kCannon, kNone, kNone});
    // A move onto an occupied slot does not swap: the cannon takes slot 0, the torpedo goes ashore
    // and slot 1 is left empty.
    Drag(Slot(1), Slot(0));
    ExpectState(5, 0, kBoat, {kCannon, kNone, kNone, kNone});
    Drag(Slot(0), Nowhere());
    ExpectState(5, 0, kBoat, {kNone, kNone, kNone, kNone});
}

TEST_F(Shipyard, ACatSitsOutAHullThatLacksItsSlot) {
    Open();
    // The sniper keeps its slot index while the airship is fitted, which is how it comes back by
    // itself with the boat.
    Drag(Cell(kSpareAirship), HullSlot());
    ExpectState(5, 0, kAirship, {kNone, kNone, kNone, kNone});
    Drag(Cell(kOwnBoat), HullSlot());
    ExpectState(5, 0, kBoat, {kNone, kSniper, kNone, kNone});
}

TEST_F(Shipyard, EveryoneAboardFadesWhileAnItemIsCarried) {
    Open();
    const auto alphas = [] {
        const PlayerScript& ship = *Handler().onScreenShip;
        std::vector<float> alphas;
        for (const engine::Object* slot : {&ship.CapSlotTransform(), &ship.GetSlotByIndex(1).Owner()}) {
            const auto* fade = slot->Find("Look")->Get<engine::Fade>();
            // A look without a fade component is drawn in full, so it counts as 1.
            alphas.push_back(fade ? fade->alpha : 1);
        }
        return alphas;
    };
    // Carry does not release, so the item is still held when the alphas are read.
    Carry(Cell(kSpareTorpedo), Nowhere());
    EXPECT_THAT(alphas(), testing::Each(testing::Lt(0.5f))) << "the captain, then the sniper";
    pilot->Release();
    pilot->Wait(0.4f);
    EXPECT_THAT(alphas(), testing::Each(1.f));
}

TEST_F(Shipyard, TheMatrixPreviewsASwapUntilTheCatLeavesTheSlot) {
    Open();
    const std::string air = Text("Chart/Air/Total");
    Carry(Cell(kSpareTorpedo), Slot(1));
    // The sniper does more damage in the air row than the torpedo that would replace it, and less
    // in the submarine row, so one swap shows both signs.
    EXPECT_TRUE(Text("Chart/Air/Total").starts_with(air + " -"));
    EXPECT_NE(Text("Chart/Submarine/Total").find(" +"), std::string::npos);
    // Moves away with the item still held: the preview has to go when the slot is left, not at the
    // release.
    pilot->MoveTo(Nowhere());
    EXPECT_EQ(Text("Chart/Air/Total"), air);
}

TEST_F(Shipyard, InGermanTheFiguresHaveADecimalCommaAndALossKeepsItsDecimal) {
    using testing::MatchesRegex;
    // Has to come before Own, which launches the game with this language.
    language = "de";
    Own({Hull(kBoat, 0, {true, true}, true), Cat(kTorpedo, 0), Cat(kSniper, 4, 1), Cat(kBandolierStun, 0)});
    Play("include open_shipyard");
    EXPECT_THAT(Text("BarStrength/Value"), MatchesRegex("[0-9]+,[0-9]"));
    EXPECT_THAT(Text("Chart/Air/Total"), MatchesRegex("[0-9]+,[0-9]"));
    Carry(Cell(1), Slot(1));
    EXPECT_THAT(Text("Chart/Air/Total"), MatchesRegex("[0-9]+,[0-9] -[0-9]+,[0-9]"));
    pilot->MoveTo(Nowhere());
    // Lets go of the torpedo away from the ship, so the tap on slot 1 finds the sniper still
    // there.
    pilot->Release();
    pilot->Tap(Slot(1));
    EXPECT_THAT(Text("Info/Stats/Critical/Value"), MatchesRegex("[0-9]+,[0-9]+%"));
    pilot->Tap(Cell(3));
    EXPECT_THAT(Text("Info/Stats/Duration/Value"), MatchesRegex("[0-9]+,[0-9]{2}[^0-9.,]*"));

    // No cat deals a thousand a second yet, so a mightier record stands in for the one that will.
    ShipSetupData mighty = SavedShip();
    mighty.ItemsDmg[1] *= 100;
    // The first setup is the one before the change. Its total is shortened to thousands while the
    // loss is written out with its decimal, as in 12K -11900,5.
    Named("Chart").Get<DamageMatrixView>()->ShowChange(mighty, SavedShip());
    EXPECT_THAT(Text("Chart/Air/Total"), MatchesRegex("[0-9]+K -[0-9]{4,},[0-9]"));
}

TEST_F(Shipyard, OfTheTargetsUnderADraggedItemTheLastEnteredStillThereCounts) {
    Open(300);
    Carry(Cell(kSpareCannon), Nowhere());
    auto& dragged = *engine::Scenes::Get().Find<InventoryWorldItem>();
    // Calls the handlers directly to fix the order of entering. The sell zone comes last but is
    // left again, so the fuse zone counts.
    dragged.CollideWithSlot(CatSlotScript::kFuseZone);
    dragged.CollideWithSlot(CatSlotScript::kSellZone);
    dragged.LeftSlot(CatSlotScript::kSellZone);
    pilot->Release();
    ASSERT_TRUE(pilot->WaitUntil([] { return !CustomizationHandler::inFuseProcess; }));
    // A fuse costs the cannon's 250 points in coins, which leaves 50 of 300. A sale would have
    // brought 125 and left 425.
    ExpectState(4, 50, kBoat, {kNone, kSniper, kNone, kNone});
}

TEST_F(Shipyard, AFuseIsPreviewedAndThenCountsUpOverSeveralLevels) {
    Open(300);
    pilot->Tap(Slot(1));
    const std::string level = Text("Info/Bar/Level");
    Carry(Cell(kSpareCannon), FuseZone());
    // The cannon gives 250 points: 50 for the first level and 100 for the second. The 100 left
    // over are short of the 150 for a third.
    EXPECT_EQ(Text("Info/Bar/Level"), level + " +2");
    pilot->Release();
    // The back key is pressed while the fuse is running and must not close the shipyard. The level
    // on show has not moved yet.
    Play("wait 0.4\nback\nexpect menu shipyard on");
    EXPECT_EQ(Text("Info/Bar/Level"), level);

    Play("wait 3");
    EXPECT_FALSE(CustomizationHandler::inFuseProcess);
    // The level on show is one above the saved one, so 3 here goes with the 2 checked below.
    EXPECT_TRUE(Text("Info/Bar/Level").ends_with("3"));
    ExpectState(4, 50, kBoat, {kNone, kSniper, kNone, kNone});
    EXPECT_EQ(SavedShip().InstalledItemLevels[1], 2);
    EXPECT_EQ(StripItem(kOwnSniper).fuzePoints, 100);
    EXPECT_EQ(LocalData::FuseCount, 1);
}

/// A fuse that levels up the sniper on the ship: what the ship's figures read at the drop must be what they read once
/// the fuse has been counted up.
class ShipyardFuseOnShip : public Shipyard, public testing::WithParamInterface<bool> {
protected:
    static std::string Figures() { return Text("BarStrength/Value") + " " + Text("Chart/Air/Total"); }
};

TEST_P(ShipyardFuseOnShip, TheShipsStrengthAndDamageFollowALevelUpAtTheDrop) {
    const bool tutorial = GetParam();
    Own({Hull(kBoat, 0, {true}, true), Cat(kSniper, 0, 0), Cat(kSniper, 0)}, 100);
    if (tutorial) {
        // Its closing dialog covers the shipyard as the count ends.
        Play("set show_cat_fuse_tutor bool true\nread dialog\nuntil menu shipyard\ntap hand\nwait 1");
    } else {
        Play("include open_shipyard");
        // Selects the sniper in slot 0 as the one to be fused into; in the tutorial the tap on the
        // hand does this.
        pilot->Tap(Slot(0));
    }
    const std::string before = Figures();
    if (tutorial)
        Play("drag hand");
    else
        Drag(Cell(2), FuseZone());
    // Read while the fuse is still counting, although the saved level is already the new one.
    const std::string atTheDrop = Figures();
    EXPECT_EQ(SavedShip().InstalledItemLevels[0], 1);

    Play("wait 4");
    ASSERT_FALSE(CustomizationHandler::inFuseProcess);
    // Without a real change in the figures the comparison below would prove nothing.
    EXPECT_NE(Figures(), before);
    EXPECT_EQ(atTheDrop, Figures());
}

INSTANTIATE_TEST_SUITE_P(, ShipyardFuseOnShip, testing::Bool(),
                         [](const auto& tutorial) { return tutorial.param ? "InTheTutorial" : "Unguided"; });

TEST_F(Shipyard, AFuseBeyondThePurseWaitsForTheCoinConversion) {
    // One coin short of the 50 that fusing a tier 0 cat costs.
    Open(49);
    LocalData::Rubies = 3;
    // Nothing was tapped, so the sniper is fused into the hull, whose level is checked at the end.
    Drag(Slot(1), FuseZone());
    Play("wait 0.5\nback\nwait 0.5");
    // Turning the offer down puts the sniper back into its slot and takes no coins.
    ExpectState(5, 49, kBoat, {kNone, kSniper, kNone, kNone});

    Drag(Slot(1), FuseZone());
    Play("wait 0.5\ntap Convert\nwait 3\nexpect menu shipyard on");
    ExpectState(4, 0, kBoat, {kNone, kNone, kNone, kNone});
    EXPECT_EQ(SavedShip().ShipLvl, 1);
    // One ruby covers the missing coin. The coins end at 0, so nothing is left over from the
    // conversion.
    EXPECT_EQ(LocalData::Rubies, 2);
}

TEST_F(Shipyard, TheFittedHullLeavesTheShipOnlyForAnotherAndIsThenSoldOrFusedFromTheStrip) {
    Own({Hull(kSubmarine, 0), Hull(kBoat, 0, {true, true}, true), Hull(kAirship, 1), Cat(kSniper, 0, 1)}, 200);
    Play("include open_shipyard");
    // The ship must have a hull, so none of these drops may take it off, sell it or fuse it.
    for (const Vec2 target : {SellZone(), FuseZone(), Nowhere(), Slot(0)}) Drag(HullSlot(), target);
    ExpectState(4, 200, kBoat, {kNone, kSniper, kNone, kNone});

    Drag(Cell(0), HullSlot());
    ExpectState(4, 200, kSubmarine, {kNone, kNone, kNone, kNone});
    // The boat is back in the strip at its old index 1, and can now be sold for 25.
    Drag(Cell(1), SellZone());
    ExpectState(3, 225, kSubmarine, {kNone, kNone, kNone, kNone});

    Drag(Cell(1), HullSlot());
    // With the boat gone, the airship had moved up to index 1 and is now fitted. The submarine is
    // fused into it for 50 coins: 225 - 50 = 175.
    Drag(Cell(0), FuseZone());
    ASSERT_TRUE(pilot->WaitUntil([] { return !CustomizationHandler::inFuseProcess; }));
    ExpectState(2, 175, kAirship, {kNone, kNone, kNone, kNone});
    EXPECT_EQ(SavedShip().ShipLvl, 1);
}

TEST_F(Shipyard, SellsFromTheStripAndOffTheShip) {
    Open();
    const auto stripWidth = [] { return Handler().strip->Content().Size().x; };
    const float fullWidth = stripWidth();
    Drag(Cell(kSpareAirship), SellZone());
    EXPECT_GE(fullWidth - stripWidth(), 550);
    const float widthWithoutAirship = stripWidth();
    Drag(Slot(1), SellZone());  // whose cell took no room
    EXPECT_EQ(stripWidth(), widthWithoutAirship);
    // The airship brings 50 and the sniper 25.
    ExpectState(3, 75, kBoat, {kNone, kNone, kNone, kNone});

    pilot->Tap(Cell(2));
    const std::string cannon = Text("Info/TitlePlate/Name");
    Drag(Cell(2), FuseZone());  // the selected item is not its own material
    Drag(Cell(2), SellZone());
    ExpectState(2, 200, kBoat, {kNone, kNone, kNone, kNone});
    // The sold cannon was the selected item, so the panel has to move on to another one.
    EXPECT_NE(Text("Info/TitlePlate/Name"), cannon);
}

TEST_F(Shipyard, TheBackKeyCancelsADragFromTheStripOrOffTheShip) {
    Open();
    for (const bool offShip : {false, true}) {
        Carry(offShip ? Slot(1) : Cell(kSpareCannon), SellZone());
        ASSERT_TRUE(CustomizationHandler::itemDragged);
        // Releases after the cancel, to show that the late release does not sell the item after
        // all.
        Play("back\nrelease\ninclude open_shipyard");
        ExpectState(5, 0, kBoat, {kNone, kSniper, kNone, kNone});
    }
    EXPECT_FALSE(StripItem(kSpareCannon).isNew);
    // A drag that still works shows that the cancelled ones left nothing locked.
    Drag(Cell(kSpareCannon), Slot(0));
    ExpectState(5, 0, kBoat, {kCannon, kSniper, kNone, kNone});
}

TEST_F(Shipyard, FusesAndSalesCountForTheMissionsOfTheirKind) {
    Own({Hull(kSubmarine, 0), Hull(kBoat, 0, {true, true}, true), Hull(kBoat, 0), Cat(kSniper, 0), Cat(kSniper, 0, 0),
         Cat(kBandolierStun, 0), Cat(kBandolierMulti, 0), Cat(kBerserk, 0), Cat(kPigGeneratorDoctor, 0),
         Cat(kPigGeneratorMk1, 0)},
        1000);
    std::vector<Mission> missions;
    for (const char* deed : {"Fuse", "Sell"})
        for (const char* kind : {"Cat", "Bandolier", "Generator", "Hull"})
            missions.push_back({.key = fmt::format("Mission_{}_{}", deed, kind), .target = 9});
    missions.push_back({.key = "Mission_Fuse_Hull_Tutorial", .target = 9});
    LocalData::ActiveDailyMissions = missions;
    // Marks the daily missions as just reset, so that the game keeps this list instead of drawing
    // a new one.
    LocalData::DailyMissionLastResetTime = DateTime::UtcNow();
    Play("include open_shipyard");
    // Makes the sniper the selected item, into which the drops below are fused.
    pilot->Tap(Slot(0));

    constexpr int kOffShip = -1;
    // Strip indexes as they are at each drop; the berserk counts for no mission.
    const struct {
        int idx;
        bool fuse;
    } drops[] = {{3, true},  {4, true},  {6, true},  {5, true},        {0, true},
                 {3, false}, {3, false}, {1, false}, {kOffShip, false}};
    for (const auto [idx, fuse] : drops) {
        Drag(idx == kOffShip ? Slot(0) : Cell(idx), fuse ? FuseZone() : SellZone());
        ASSERT_TRUE(pilot->WaitUntil([] { return !CustomizationHandler::inFuseProcess; }));
    }
    ExpectState(1, 1000 - 5 * 50 + 3 * 25 + 125, kBoat, {kNone, kNone, kNone, kNone});  // the sniper sold at level 3
    // Compares the number first, since the loop below would pass on an empty list.
    ASSERT_EQ(MissionsControllerScript::GetActiveMissions().size(), missions.size());
    for (const Mission& mission : MissionsControllerScript::GetActiveMissions())
        EXPECT_EQ(mission.Progress, 1) << mission.key;
}

TEST_F(Shipyard, ASidewaysSwipeFlingsTheStripAndLiftsNothing) {
    Own({Hull(kBoat, 0)});
    Play("items 60\ninclude open_shipyard");
    // The pointer goes 400 pixels left and 100 up, so the move counts as a scroll and not as
    // lifting an item out.
    pilot->Press({1100, 550});
    pilot->MoveTo({700, 450});
    EXPECT_FALSE(CustomizationHandler::itemDragged);
    pilot->Release();
    const float atRelease = Cell(0).x;
    Play("wait 0.5");
    // The strip has to run on by itself for more than 200 pixels after the release.
    EXPECT_LT(Cell(0).x, atRelease - 200);
}

TEST_F(Shipyard, ThousandsOfRandomDropsKeepTheInventorySound) {
    constexpr int kVisits = 50, kDropsEachVisit = 40, kStock = 9;
    Own({Hull(kBoat, 0, {true, true, true, true}, true)}, 2000);
    Play("until menu harbor");
    // A fixed seed repeats the same rolls on every run, and the standard fixes the generator's
    // numbers, so a failure can be replayed.
    std::mt19937 dice(7);
    const auto roll = [&](int sides) { return static_cast<int>(dice() % sides); };
    int consumed = 0;

    for (int visit = 0; visit < kVisits; ++visit) {
        while (StripItemCount() < kStock)
            InventoryScript::AddToInventory(RollItem(RollItemKind(true), roll(3), roll(5) == 0));
        Play("include open_shipyard");
        for (int drop = 0; drop < kDropsEachVisit; ++drop) {
            // Places are looked up again before each drop, because a drop can change the hull, the
            // slots and the length of the strip.
            const Vec2 onShip[] = {Slot(0), Slot(1), Slot(2), Slot(3), HullSlot()};
            // One drag in four starts on the ship. The others start at a random place along the
            // strip, whose range grows with the number of items.
            const Vec2 from = roll(4) == 0 ? onShip[roll(std::size(onShip))]
                                           : Vec2{static_cast<float>(30 + roll(200 + 100 * StripItemCount())), 550};
            const Vec2 targets[] = {Slot(0), Slot(1), Slot(2), Slot(3), HullSlot(), Nowhere(), FuseZone(), SellZone()};
            if (roll(5) == 0) pilot->Tap(from);
            Carry(from, targets[roll(std::size(targets))], 0.04f);
            pilot->Release();
            // A fuse that costs more than the coins at hand opens this dialog, which has to be
            // closed before the next drag.
            if (Named("Dialogs/NotEnoughCurrency").Active()) Play("wait 3\nback\nwait 0.4");

            ASSERT_GE(LocalData::Coins, 0);
            ASSERT_FALSE(CustomizationHandler::itemDragged || InventoryUIItem::otherItemTouchInProgress);
            const auto& hulls = InventoryScript::hullsInventory.itemsList;
            ASSERT_EQ(std::ranges::count_if(hulls, [](const auto& hull) { return hull.hullData.selected; }), 1);
            PerSlot<int> occupants{};
            for (const InventoryItem& item : InventoryScript::catsInventory.itemsList) {
                const int slot = item.catData.installedSlotIdx;
                // A negative index means ashore, and testing it first keeps it out of the array.
                // The count starts at 0, so a second cat in the same slot makes it 2 and fails.
                ASSERT_TRUE(slot < 0 || ++occupants[slot] == 1) << "visit " << visit << ", drop " << drop;
            }
        }
        ASSERT_TRUE(pilot->WaitUntil([] { return !CustomizationHandler::inFuseProcess; }));
        Play("wait 0.4");
        // The expected values are the game's own, so this compares the save, the strip and the
        // ship with one another.
        ExpectState(StripItemCount(), LocalData::Coins, SavedShip().ShipId, SavedShip().InstalledItemsIds);
        consumed += kStock - StripItemCount();
        Play("back");
    }
    // Asks for more than one item used up per visit on average, to show that the random drags do
    // reach the zones.
    EXPECT_GT(consumed, kVisits) << "the drags hit nothing";
}

}  // namespace
}  // namespace game
