/*
 * Walks through the harbor screen as a player would: its tutorials, tips, offers and settings, and
 * the menus that lead away and back. The base fixture prepares a player who is past the tutorials,
 * so a test switches on just what it needs before the harbor appears. Scripts do the tapping, and
 * the checks look at what is visible, what can be reached and where the paw points. Two tables of
 * cases run through one test body each.
 */
#include "engine/ui/geometry.h"
#include "game/battle/player_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/harbor_test.h"
#include "game/rewards/missions_controller_script.h"
#include "game/shell/esc_handler_main_menu.h"
#include "pilot/targets.h"

namespace game {
namespace {

// One tutorial and the state that makes it due.
struct Lesson {
    const char* name;
    // Script lines that are run before the harbor appears, on top of the state of a player with
    // the tutorials behind him.
    const char* setUp;
    /// What the paw presses, and the menu that it opens.
    const char* target;
    // Null if the test should stop short of pressing, as for Pension.
    const char* leadsTo;
};

// GoogleTest finds this by the type of its argument and shows the name in its messages, where it
// would otherwise print raw bytes.
void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }

class HarborTutorial : public HarborTest, public testing::WithParamInterface<Lesson> {};

TEST_P(HarborTutorial, PointsAtTheOneWayOn) {
    const Lesson& lesson = GetParam();
    Play(fmt::format("{}\nread dialog\nuntil menu harbor\nwait 1", lesson.setUp));
    const auto hand = pilot::HandPlace();
    // Ends the test here, since the place is dereferenced on the next line.
    ASSERT_TRUE(hand);
    EXPECT_LT(engine::Distance(hand->touch, pilot::PlaceOf(lesson.target)), 60);

    // During a lesson the way back is closed too: it must not bring up the exit question.
    Play("back\nwait 0.5\nexpect menu exit off");
    // Taps wherever the paw points and not the target by name, so a paw that points at the wrong
    // thing opens the wrong menu.
    if (lesson.leadsTo) Play(fmt::format("tap hand\nuntil menu {} 2", lesson.leadsTo));
}

const Lesson kLessons[] = {
    {"FirstFight", "set quickfight_tutr_complete bool false", "Adventure", "adventure_map"},
    {"FirstChest", "set open_box_tutor_complete bool false\nchest 0 0 0\nset new_lootbox_idx int 0", "Chest0",
     "lootbox_info"},
    {"FirstCat", "ship boat 1 sniper\nset id_to_install_tutor int 1001", "ShipButton", "shipyard"},
    {"League", "set start_lvl_tutorial_complete bool false", "League", "map"},
    {"Pension", "set pension_tutor_complete bool false", "AddCurrency", nullptr},
    {"Counter", "ship boat 1 sniper\nset contr_tutor_done bool false\nset died_contr_tutor bool true", "ShipButton",
     "shipyard"},
};
INSTANTIATE_TEST_SUITE_P(, HarborTutorial, testing::ValuesIn(kLessons));

using Harbor = HarborTest;

TEST_F(Harbor, TheFuseTutorialGoesFromItsDialogStraightIntoTheShipyard) {
    Play("ship boat 1\nset money float 500");
    // A second boat beside the one from the script gives the shipyard a pair to fuse. It is added
    // between the two scripts, before the harbor has started.
    InventoryScript::AddToInventory(InventoryScript::DropHull(0, ItemId::kBoat, 1, false));
    Play(R"(set hull_fuse_tutor_complete bool false
            read dialog
            until menu shipyard 2
            expect menu hull_fuse_tip on
            expect menu harbor off)");
}

TEST_F(Harbor, TheFirstCompleteMissionIsPointedAt) {
    // The harbor is first seen with no mission complete, which shows that the tip below comes from
    // the progress made and not from the flag alone.
    Play("set daily_mission_tutor_complete bool false\nuntil menu harbor\nexpect menu tutorial off");
    const Mission mission = MissionsControllerScript::GetActiveMissions().at(0);
    // Adding the full target completes the mission in one step. The tip is then looked for after
    // the main menu has been loaded anew.
    MissionsControllerScript::IncrementMissionProgressIfActive(mission.key, mission.target);
    ReturnFromAFight();
    Play("until menu daily_mission_tip\nwait 1");
    EXPECT_TRUE(engine::ScreenAreaOf(Named("MissionsPlace")).Contains(pilot::HandPlace().value().touch));
}

TEST_F(Harbor, TwoDefeatsBringTheTipOnItemsOnce) {
    LocalData::DeathsStreak = 2;
    Play("read dialog\nuntil menu get_items_tip\nwait 1");
    EXPECT_TRUE(pilot::Reachable(Named("AddCurrency")));
    // While the tip is open the shop's button works and the league's does not. Adventure stays
    // open as well, as the next step uses it.
    EXPECT_FALSE(pilot::Reachable(Named("League")));

    Play("tap Adventure\nuntil menu adventure_map");
    // Set again so that the tip would be due a second time. Only the harbor may show on the
    // return.
    LocalData::DeathsStreak = 2;
    Play("back\nuntil menu harbor");
    EXPECT_THAT(pilot::VisibleMenus(), testing::ElementsAre("harbor"));
}

TEST_F(Harbor, TheAdvertisementBoxIsOfferedWheneverASlotIsFreeButOnlyInTheHarbor) {
    const auto offered = [] { return Named("AdBoxButton/AdBox").Active(); };
    Play("chest 0 0 0\nchest 1 0 0\nchest 2 0 0\nchest 3 0 0\nuntil menu harbor\nwait 1");
    EXPECT_FALSE(offered());

    // A slot that empties or fills while the harbor stays on screen.
    Box(3) = {};
    // Losing and regaining focus brings about the time check, one of the two ways in which the
    // harbor notices a change of slots.
    Play("focus off\nfocus on\nwait 1");
    EXPECT_TRUE(offered()) << "after a time check";
    Box(3) = Box(2);
    // No focus change this time, so the harbor has to find the full slot by its own timer.
    Play("wait 2");
    EXPECT_FALSE(offered()) << "on its timer";

    Play("tap AddCurrency\nuntil menu shop");
    // The slot is freed while the shop covers the harbor, so the same check that offered the box
    // before must now hold it back until the return.
    Box(3) = {};
    Play("focus off\nfocus on\nwait 1");
    EXPECT_FALSE(offered()) << "over the shop";
    Play("back\nuntil menu harbor\nwait 1");
    EXPECT_TRUE(offered());
}

TEST_F(Harbor, AnOfferLastsAnHourAndIsNotMadeToWhoeverBoughtTheLastOne) {
    const auto offered = [&] { return Named("Harbor").Find("Offer")->Active(); };
    // An offer is made as the harbor opens, so leaving for the league map and returning gives it
    // the chance to make a new one.
    const auto leaveAndReturn = [&] { Play("tap League\nuntil menu map\nback\nuntil menu harbor"); };
    // 3590 + 2 s is just inside the hour, and the 10 s that follow take it to 3602, just past the
    // end.
    Play("set current_avatar_lvl int 2\nuntil menu harbor\nskip 3590\nwait 2");
    EXPECT_TRUE(offered());
    Play("wait 10");
    EXPECT_FALSE(offered());

    leaveAndReturn();
    EXPECT_TRUE(offered()) << "a new hour begins";
    LocalData::SetIsStarterPurchased(0, true);
    leaveAndReturn();
    EXPECT_FALSE(offered());
}

// The settings slide out over the pack offer, the wheel and the advertisement box. They close by their own button, or
// as any menu over the harbor hides the settings button, and the three come back however they closed.
TEST_F(Harbor, WhatTheSettingsCoverComesBackHoweverTheyClose) {
    const struct {
        const char *way, *script;
    } ways[] = {
        {"their button", "tap Settings"},
        {"the exit question, stayed", "back\nuntil menu exit\nwait 0.5\ntap Stay"},
        {"the exit question, closed", "back\nuntil menu exit\nwait 0.5\ntap Close"},
        {"the exit question, backed out of", "back\nuntil menu exit\nwait 0.5\nback"},
        {"the wardrobe, closed", "tap OpenWardrobe\nuntil menu skins\nwait 0.5\ntap Close"},
        {"the wardrobe, backed out of", "tap OpenWardrobe\nuntil menu skins\nwait 0.5\nback"},
        {"the shop", "tap AddCurrency\nuntil menu shop\nwait 0.5\nback"},
        {"the league map", "tap League\nuntil menu map\nwait 0.5\nback"},
        {"the missions", "tap MissionsButton\nuntil menu missions\nwait 0.5\nback"},
    };
    // Asks whether the button can be pressed, as being active is not enough when something lies
    // over it.
    const auto shown = [](const char* name) { return pilot::Reachable(Named(name)); };
    Play("set current_avatar_lvl int 2\nset before_starter_tutor_dlg_complete bool true\nuntil menu harbor\nwait 2");
    for (const auto& [way, script] : ways) {
        SCOPED_TRACE(way);
        Play("tap Settings\nwait 1");
        // Proves that the settings do cover the offer. Without this the checks below would pass
        // even if nothing had ever been hidden.
        ASSERT_FALSE(shown("OfferPlace/Offer"));
        Play(script);
        // Leaves time for the settings to slide back before the three buttons are tried.
        Play("until menu harbor\nwait 1.5");
        for (const char* name : {"OfferPlace/Offer", "WheelPlace/WheelButton", "AdBoxPlace/AdBoxButton"})
            EXPECT_TRUE(shown(name)) << name;
    }
    // After all the ways of closing, the offer must still do its work and not merely be visible.
    Play("tap Offer\nuntil menu starter_pack");
}

// A way out of the harbor and the way home, in two scripts.
struct RoundTrip {
    const char* name;
    /// From the harbor to the point where the way back begins.
    const char* there;
    // Ends just before the harbor shows. The test itself waits for that, the same for every trip.
    const char* back;
};

void PrintTo(const RoundTrip& trip, std::ostream* out) { *out << trip.name; }

class HarborRoundTrip : public HarborTest, public testing::WithParamInterface<RoundTrip> {
protected:
    // Looked up afresh at each call, because a menu may have put another object in the ship's
    // place and an old reference would then point to the wrong one.
    static const engine::Object& Ship() {
        return Named("Shipwright").Get<CustomizationHandler>()->onScreenShip->Owner();
    }
};

// A submarine lies far higher in the harbor than it sails, so a menu that brings it back to the wrong height shows.
TEST_P(HarborRoundTrip, LeavesTheShipWhereItLay) {
    Play("ship submarine 2 sniper cannon\nuntil menu harbor\nwait 1");
    // Copies, not references, so they still hold the old values after the trip.
    const engine::Vec2 place = Ship().Position(), scale = Ship().LocalScale();

    Play(GetParam().there);
    Play(GetParam().back);
    Play("until menu harbor\nwait 1");
    EXPECT_LT(engine::Distance(Ship().Position(), place), 1e-4f) << Ship().Position().y << " for " << place.y;
    EXPECT_LT(engine::Distance(Ship().LocalScale(), scale), 1e-4f);
}

// Each back closes one menu, so the shop opened over the hunt needs one more than the hunt itself.
// The shipyard is left by its own button after its ship has been altered.
const RoundTrip kRoundTrips[] = {
    {"Hunt", "tap Adventure\nuntil menu adventure_map\ntap PigHunt\nuntil menu fight_start\nwait 1",
     "back\nuntil menu adventure_map\nback"},
    {"AdventureLevel", "tap Adventure\nuntil menu adventure_map\ntap Level5\nuntil menu fight_start\nwait 1",
     "back\nuntil menu adventure_map\nback"},
    {"ShopOverTheHunt",
     "tap Adventure\nuntil menu adventure_map\ntap PigHunt\nuntil menu fight_start\ntap AddCurrency\nuntil menu shop",
     "back\nuntil menu fight_start\nwait 1\nback\nuntil menu adventure_map\nback"},
    {"Shipyard", "tap ShipButton\nuntil menu shipyard\nwait 1\ndrag Slot1 Barrel\nwait 1", "tap Back"},
    {"LeagueTable", "tap League\nuntil menu map\nwait 1\ntap League1\nuntil menu league_table\nwait 1",
     "back\nuntil menu map\nback"},
};
INSTANTIATE_TEST_SUITE_P(, HarborRoundTrip, testing::ValuesIn(kRoundTrips));

}  // namespace
}  // namespace game
