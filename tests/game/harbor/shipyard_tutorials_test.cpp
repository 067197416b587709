/*
 * Plays the shipyard's tutorials by following the pointing hand, and checks that each reaches its
 * end and saves that it did. A table gives every tutorial its items, saved flags and two script
 * halves; it is run once straight through and once with the game ended between the halves. The
 * other tests cover the detours: items that are missing, too few coins, a declined conversion, and
 * touches the tutorial did not ask for. They reuse rows of the table by index.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/harbor/shipyard_test.h"
#include "game/shell/tutorial_blackout.h"

namespace game {
namespace {

using namespace ItemId;

struct Tutorial {
    // Names the test case, and also picks the checks in ExpectCompleted that apply to the
    // tutorial.
    std::string name;
    // In the strip's order, hulls before cats, as Own expects.
    std::vector<InventoryItem> items;
    // Script lines that set the player's saved flags so that the tutorial is due. They run once
    // the items are in place.
    std::string saved;
    /// From the game's start to the tutorial's middle.
    std::string firstHalf;
    std::string secondHalf;
    /// What it takes after a restart, where that is not both halves.
    std::string afterRestart = {};
    // Played after the second half, to see that the flag is saved and the player is let go on.
    std::string checks;
};

// GoogleTest finds this by its name and prints the tutorial's name in messages instead of the
// bytes of the struct.
void PrintTo(const Tutorial& tutorial, std::ostream* out) { *out << tutorial.name; }

// Has to stay above the table, which copies it while the globals of this file are set up in order.
const InventoryItem kOwnBoat = Hull(kBoat, 0, {true}, true);

// Later tests take Counter as row 1 and HullFuse as row 2, so new rows belong at the end. Counter
// has its own script for a restart because the first half has already put the hull and one cat on
// board: one drag is left instead of three.
const Tutorial kTutorials[] = {
    {.name = "Install",
     .items = {kOwnBoat, Cat(kSniper, 0)},
     .saved = "set id_to_install_tutor int 1001\nset start_lvl_tutorial_complete bool false",
     .firstHalf = "read dialog\ntap hand\nuntil menu shipyard\nback\nwait 1",
     .secondHalf = "drag hand\ntap hand\nwait 1",
     .checks = "expect menu shipyard off\nuntil menu dialog"},
    {.name = "Counter",
     .items = {kOwnBoat, Hull(kAirship, 1, {true, false, true}), Cat(kTorpedo, 1), Cat(kTorpedo, 1), Cat(kSniper, 1),
               Cat(kSniper, 1), Cat(kHarpoon, 1), Cat(kHarpoon, 1)},
     .saved = "set current_avatar_lvl int 2\nset contr_tutor_done bool false\nset died_contr_tutor bool true",
     .firstHalf = "read dialog\ntap hand\ndrag hand\ndrag hand",
     .secondHalf = "drag hand\ntap hand",
     .afterRestart = "read dialog\ntap hand\ndrag hand\ntap hand",
     .checks = "expect saved contr_tutor_done true\nwait 1\nexpect menu shipyard off\ntap hand\nuntil scene Gameplay"},
    {.name = "HullFuse",
     .items = {Hull(kSubmarine, 0), kOwnBoat, Hull(kBoat, 0)},
     .saved = "set hull_fuse_tutor_complete bool false\nset daily_mission_tutor_complete bool false",
     .firstHalf = "read dialog\nuntil menu shipyard\ntap hand\nwait 1",
     .secondHalf = "drag hand\nread dialog",
     .checks = "expect saved hull_fuse_tutor_complete true\nuntil menu harbor"},
    {.name = "CatFuse",
     .items = {kOwnBoat, Cat(kTorpedo, 0), Cat(kSniper, 0, 0), Cat(kSniper, 0)},
     .saved = "set show_cat_fuse_tutor bool true",
     .firstHalf = "read dialog\nuntil menu shipyard\ntap hand\nwait 1",
     .secondHalf = "drag hand\nread dialog",
     .checks = "expect saved show_cat_fuse_tutor false\nuntil menu shipyard\ntap Back\nuntil menu harbor"},
    {.name = "ItemInfo",
     .items = {kOwnBoat, Cat(kBerserk, 0)},
     .saved = "set item_info_tutor_done bool false\nset show_item_info_tutor bool true",
     .firstHalf = "include open_shipyard\ntap InventoryCatFace\nwait 1",
     .secondHalf = "tap hand\nuntil menu item_description\nback",
     .checks = "expect saved item_info_tutor_done true\nuntil menu shipyard\ntap Back\nuntil menu harbor"},
    {.name = "DamageMatrix",
     .items = {kOwnBoat},
     .saved = "set matrix_dmg_tutor_complete bool false\nset show_dmg_matrix_tutor bool true",
     .firstHalf = "until menu harbor\ntap ShipButton\nread dialog\nuntil menu dmg_matrix_air\nback\ntap 640 300\n"
                  "until menu dmg_matrix_water",
     .secondHalf = "tap 640 300\nuntil menu dmg_matrix_sub\ntap 640 300\nread dialog",
     .checks = "expect saved matrix_dmg_tutor_complete true\nuntil menu shipyard\ntap Back\nuntil menu harbor"},
};

class ShipyardTutorial : public ShipyardTest, public testing::WithParamInterface<Tutorial> {
protected:
    void PlayFirstHalf() {
        // 100 coins pay for the one fuse of a tier 0 item, which costs 50.
        Own(GetParam().items, 100);
        Play(GetParam().saved);
        Play(GetParam().firstHalf);
    }

    void ExpectCompleted() {
        const std::string& name = GetParam().name;
        const PerSlot<int>& crew = SavedShip().InstalledItemsIds;
        // The fuse tutorials must raise their own item by one level, and the others must leave
        // both levels at 0.
        EXPECT_EQ(SavedShip().ShipLvl, name == "HullFuse" ? 1 : 0);
        EXPECT_EQ(SavedShip().InstalledItemLevels[0] == 1, name == "CatFuse");
        // This check and the next have the form "another tutorial, or the condition holds", so
        // each binds one tutorial alone.
        EXPECT_TRUE(name != "Install" || (crew[0] == kSniper && LocalData::ShowItemInstallTutor == kNone));
        // The suggested airship has slots 0 and 2, and both must hold the same kind of cat.
        // Testing for kNone rules out two empty slots.
        EXPECT_TRUE(name != "Counter" || (crew[0] != kNone && crew[0] == crew[2]));
        Play(GetParam().checks);
    }
};

TEST_P(ShipyardTutorial, IsCompletedByFollowingItsHand) {
    PlayFirstHalf();
    Play(GetParam().secondHalf);
    ExpectCompleted();
}

TEST_P(ShipyardTutorial, IsCompletedAfterTheGameWasEndedInItsMiddle) {
    // The first half runs in a child process that ends at once, without destructors or a proper
    // shutdown, as when the game is killed. What it has saved stays in the data folder, on which
    // the parent then launches its own game.
    ASSERT_EXIT((PlayFirstHalf(), std::_Exit(0)), testing::ExitedWithCode(0), "");
    Launch();
    const Tutorial& tutorial = GetParam();
    // Without a script of its own the tutorial starts again from its first step, so both halves
    // are played in full.
    Play(tutorial.afterRestart.empty() ? tutorial.firstHalf + "\n" + tutorial.secondHalf : tutorial.afterRestart);
    ExpectCompleted();
}

INSTANTIATE_TEST_SUITE_P(, ShipyardTutorial, testing::ValuesIn(kTutorials),
                         [](const auto& tutorial) { return tutorial.param.name; });

/// The player has sold, or cannot afford, what the tutorial was going to use.
class ShipyardTutorialWithoutItems : public ShipyardTest {
protected:
    void Begin(std::string_view saved) {
        // The one sniper is already on board, there is no airship, and 49 coins are one short of
        // the cheapest fuse. The spare boat is there, so the hull tutorial fails on the coins
        // alone.
        Own({kOwnBoat, Hull(kBoat, 0), Cat(kSniper, 0, 0)}, 49);
        Play(saved);
        Play("read dialog");
    }
};

TEST_F(ShipyardTutorialWithoutItems, InstallGoesOnToTheWayOut) {
    // 1001 is the sniper's id, so the cat to be installed is already on the ship.
    Begin("set id_to_install_tutor int 1001");
    Play("tap hand\nuntil menu shipyard\ntap hand\nwait 1\nexpect menu shipyard off");
    EXPECT_EQ(LocalData::ShowItemInstallTutor, kNone);
}

TEST_F(ShipyardTutorialWithoutItems, CounterGoesOnToTheRematch) {
    Begin("set current_avatar_lvl int 2\nset contr_tutor_done bool false\nset died_contr_tutor bool true");
    // There is no airship to fit, so the second tap on the hand already leads out, and the
    // tutorial counts as done.
    Play(
        "tap hand\nuntil menu shipyard\ntap hand\nwait 1\nexpect menu shipyard off\nexpect saved contr_tutor_done "
        "true");
}

TEST_F(ShipyardTutorialWithoutItems, HullFuseLetsThePlayerGo) {
    Begin("set hull_fuse_tutor_complete bool false");
    // No fuse is made, yet leaving the shipyard has to work and the tutorial must not come back.
    Play("until menu shipyard\nwait 1\ntap Back\nuntil menu harbor\nexpect saved hull_fuse_tutor_complete true");
}

TEST_F(ShipyardTutorialWithoutItems, CatFuseLetsThePlayerGo) {
    Begin("set show_cat_fuse_tutor bool true");
    Play("until menu shipyard\nwait 1\ntap Back\nuntil menu harbor\nexpect saved show_cat_fuse_tutor false");
}

using HullFuseTutorial = ShipyardTest;

TEST_F(HullFuseTutorial, GoesOnThroughTheCoinConversionWhenThePlayerIsShortOfCoins) {
    const Tutorial& hullFuse = kTutorials[2];
    // 20 coins short of the 50 for the fuse, so the drop opens the conversion instead.
    Own(hullFuse.items, 30);
    LocalData::Rubies = 5;
    Play(hullFuse.saved);
    Play(hullFuse.firstHalf);
    Play("drag hand\nuntil menu not_enough_currency\nwait 1\ntap Convert\nread dialog");
    EXPECT_TRUE(LocalData::HullFuseTutorComplete);
    EXPECT_EQ(SavedShip().ShipLvl, 1);
    EXPECT_EQ(LocalData::Coins, 0);
    // One ruby makes up for the 20 missing coins.
    EXPECT_EQ(LocalData::Rubies, 4);

    std::vector<std::string> steps;
    std::ifstream analytics(folder.Path() / "data" / "analytics.jsonl");
    for (std::string line; std::getline(analytics, line);) {
        const auto record = nlohmann::json::parse(line);
        const std::string name = record["name"];
        if (record["service"] == "progression" && name.starts_with("Progress:Fuse:FuseHull")) steps.push_back(name);
    }
    // Compares the whole list, so a step that is left out, repeated or sent in another order
    // fails, even with the dialog in between.
    EXPECT_THAT(steps, testing::ElementsAre("Progress:Fuse:FuseHullTutorStart", "Progress:Fuse:FuseHullTutorialSelect",
                                            "Progress:Fuse:FuseHullTutorialComplete"));
}

// Closing the dialog opens the shipyard again, and with it the tutorial's first step: the tip has to ask for that step.
TEST_F(HullFuseTutorial, ComesBackFromADeclinedCoinConversionToSelectingTheHull) {
    const Tutorial& hullFuse = kTutorials[2];
    Own(hullFuse.items, 30);
    LocalData::Rubies = 5;
    Play(hullFuse.saved);
    // Looks the tip up at each call, since its text changes from step to step.
    const auto tip = [] {
        return engine::PlainText(Named("Tip_hull_fuse/SafeArea/Bubble/Text").Get<engine::Label>()->Markup());
    };
    Play("read dialog\nuntil menu shipyard\nwait 1");
    const std::string selectTip = tip();

    Play("tap hand\nwait 1\ndrag hand\nuntil menu not_enough_currency\nwait 1\ntap Close\nwait 1");
    // Reading the first tip again shows that the tutorial went back to selecting the hull instead
    // of staying at the drag.
    EXPECT_EQ(tip(), selectTip);
    Play("tap hand\nwait 1");
    EXPECT_NE(tip(), selectTip);
    // The fuse can still be completed after the offer was declined once.
    Play("drag hand\nuntil menu not_enough_currency\nwait 1\ntap Convert\nread dialog");
    EXPECT_TRUE(LocalData::HullFuseTutorComplete);
    EXPECT_EQ(SavedShip().ShipLvl, 1);
}

using CounterTutorial = ShipyardTest;

// Its last step points at the rematch with the overlay, which keeps the strip out of reach until the overlay is gone.
TEST_F(CounterTutorial, LeavesTheStripFreeToScrollButNotToTouch) {
    const Tutorial& counter = kTutorials[1];
    std::vector<InventoryItem> items = counter.items;
    // Six more cats make the strip long enough to scroll. Put at the end, they leave the indexes
    // of the tutorial's own items as they were.
    items.insert(items.end(), 6, Cat(kCannon, 0));
    Own(items, 100);
    Play(counter.saved);
    Play("read dialog\ntap hand\ndrag hand\ndrag hand\ndrag hand\nexpect saved contr_tutor_done true\nwait 1");
    // Taken away by hand, so that the swipe and the tap below reach the strip itself.
    engine::Scenes::Get().Find<TutorialBlackout>()->Hide();
    Play("wait 0.5");

    const float before = Cell(0).x;
    pilot->Press({900, 550});
    pilot->MoveTo({300, 550});
    pilot->Release();
    Play("wait 0.5");
    EXPECT_LT(Cell(0).x, before - 200);

    const auto shown = [] { return engine::PlainText(Named("Info/TitlePlate/Name").Get<engine::Label>()->Markup()); };
    const std::string selected = shown();
    // The last cell is one of the added cannons. If the tap got through, the panel would show its
    // name.
    pilot->Tap(Cell(StripItemCount() - 1));
    EXPECT_EQ(shown(), selected) << "the rematch comes first";
}

/// A cat of each kind waits in a slot that the boat lacks and the suggested airship has; whichever kind the rival calls
/// for, the tutorial asks only for cats that are not on board once the airship is.
class CounterTutorialWithACatAshoreInAnInstalledSlot : public ShipyardTest, public testing::WithParamInterface<int> {};

TEST_P(CounterTutorialWithACatAshoreInAnInstalledSlot, AsksOnlyForCatsThatTheNewHullLeavesAshore) {
    std::vector<InventoryItem> items = kTutorials[1].items;
    constexpr int kHulls = 2;  // ahead of its twins, which the strip keeps in this order
    // Slot 2 exists on the airship but not on the boat. The cat therefore starts ashore, comes on
    // board by itself with the new hull, and must not be asked for again.
    items.insert(items.begin() + kHulls, Cat(GetParam(), 1, 2));
    Own(items, 100);
    Play(kTutorials[1].saved);
    Play("read dialog\ntap hand\ndrag hand\ndrag hand\ndrag hand\nexpect saved contr_tutor_done true");
    // Rules out two empty slots, which would pass the comparison below.
    EXPECT_NE(SavedShip().InstalledItemsIds[0], kNone);
    EXPECT_EQ(SavedShip().InstalledItemsIds[0], SavedShip().InstalledItemsIds[2]);
}

INSTANTIATE_TEST_SUITE_P(, CounterTutorialWithACatAshoreInAnInstalledSlot,
                         testing::Values(kTorpedo, kSniper, kHarpoon));

using InstallTutorial = ShipyardTest;

TEST_F(InstallTutorial, IsNotCompletedByTakingACatOffTheShip) {
    Own({Hull(kBoat, 0, {true, true}, true), Cat(kCannon, 0, 0), Cat(kSniper, 0)}, 100);
    Play(
        "set id_to_install_tutor int 1001\nset start_lvl_tutorial_complete bool false\nread dialog\ntap hand\n"
        "until menu shipyard\nwait 1");
    // The drag is allowed to begin, but the cannon has to return to its slot and the sniper must
    // still be asked for.
    Drag(Slot(0), Nowhere());
    EXPECT_EQ(SavedShip().InstalledItemsIds[0], kCannon);
    EXPECT_EQ(LocalData::ShowItemInstallTutor, kSniper);

    Play("drag hand\nwait 1");
    EXPECT_EQ(LocalData::ShowItemInstallTutor, kNone);
    // Looks through all the slots, as the sniper may go into the free slot or take the cannon's
    // place.
    EXPECT_TRUE(std::ranges::count(SavedShip().InstalledItemsIds, kSniper));
}

}  // namespace
}  // namespace game
