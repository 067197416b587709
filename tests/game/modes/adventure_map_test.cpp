/*
 * Plays the adventure map and the pig hunt through the game's own menus and compares what is shown
 * with the state behind it. Tests start from a scripted save, open the map from the harbor, then
 * mix script commands with raw touches at a level's position. A started fight is judged by what it
 * leaves in static state: the fight mode, the level number and the hunt's pattern list.
 */
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "game/game_test.h"
#include "game/harbor/customization_handler.h"
#include "game/modes/level_complete_menu.h"
#include "game/state/advanture_data.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "pilot/screen.h"

namespace game {
namespace {

class AdventureMapTest : public GameTest {
protected:
    // Takes the stars as a comma-separated list, one entry a level from level 0, and writes them
    // after the include so that they have the last word. Returns right after the tap, without
    // waiting for the map, because rewards may come first or a test may want to act early.
    void OpenMapWith(std::string_view stars) {
        Play(fmt::format("include veteran\nset advanture_stars text {}\nuntil menu harbor\ntap Adventure", stars));
    }
    void OpenMap() { Play("include adventurer\ntap Adventure\nuntil menu adventure_map"); }
    void OpenHunt() { Play("tap PigHunt\nuntil menu fight_start"); }
    /// Whatever lies over it, and whether or not it takes touches.
    void TouchLevel(int level) {
        pilot.Tap(Named(fmt::format("Level{}", level)).Position());
        pilot.Wait(0.1f);
    }

    // Strips the markup, so that a test can compare plain words. Where the tags themselves matter,
    // as in the streak tip, Markup() is read directly.
    static std::string TextOf(std::string_view path) {
        return engine::PlainText(Named(path).Get<engine::Label>()->Markup());
    }
    static int CountShown(const engine::Object& object, std::string_view prefix) {
        // The condition adds 1 or 0. Children are visited even below an object that does not count
        // itself.
        int count = object.Active() && object.name.starts_with(prefix);
        for (const engine::Object* child : object.Children()) count += CountShown(*child, prefix);
        return count;
    }
};

TEST_F(AdventureMapTest, TheNextLevelStartsItsFightAndLaterOnesAreLocked) {
    OpenMap();
    EXPECT_NEAR(Named("Level7").Position().x, 640, 1);
    TouchLevel(8);
    Play("expect menu fight_start off\ntap Level6\nuntil menu fight_start");
    EXPECT_EQ(TextOf("FightTitle/Title"), "Level 6");
    EXPECT_FALSE(Named("ChangePigs").Active());

    Play("back\nuntil menu adventure_map\ntap Level7\nuntil menu fight_start\ntap StartFight\nuntil scene Gameplay");
    EXPECT_EQ(LocalData::FightMode.Get(), Fight::kAdventure);
    EXPECT_EQ(LevelCompleteMenu::CurrentAdvantureNum, 7);
    EXPECT_FALSE(LocalData::UnfinishedQuickFight);
}

TEST_F(AdventureMapTest, CirclesShowTheirStarsTheTokensLeftAndTheirBosses) {
    OpenMap();
    const int stars[] = {3, 3, 2, 3, 1, 0, 2, 0, 0};
    for (int level = 0; level < std::ssize(stars); ++level) {
        const engine::Object& stop = Named(fmt::format("Chart/Stop{}", level));
        EXPECT_EQ(CountShown(stop, "Star"), stars[level]) << level;
        // Stars and tokens share three places: stop 2 has two stars, so one token is left to win
        // there.
        EXPECT_EQ(CountShown(stop, "Token"), 3 - stars[level]) << level;
    }
    for (int level = 0; level < kAdventureLevelCount; ++level) {
        // Loading fills the static BossIdx for this level, so it has to come before the comparison
        // below.
        AdvantureData::LoadAdvantureData(level);
        const bool marked = Named(fmt::format("Chart/Stop{}", level)).Find("Boss");
        EXPECT_EQ(marked, AdvantureData::BossIdx != AdvantureData::kNoBoss) << level;
    }
}

TEST_F(AdventureMapTest, TheLastLevelStaysInReachOnceAllAreWon) {
    OpenMapWith("3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3,3");
    Play("until menu adventure_map");
    EXPECT_TRUE(Named("MoreSoon").Active());
    Play("tap Level20\nuntil menu fight_start");
}

TEST_F(AdventureMapTest, TheTutorialPresentsANewPigAndThenLeadsToLevelTwo) {
    // Set before the map opens, since the pig is presented on the way in. Taking the rewards must
    // clear it, or it would be presented again.
    LocalData::JustUnlockedPig = std::string("BarrelThrower");
    OpenMapWith("3,3");
    Play("until menu rewards\ntake rewards");
    EXPECT_EQ(LocalData::JustUnlockedPig.Get(), "");

    ASSERT_TRUE(pilot.WaitUntil([] { return pilot::MenuIsVisible("adventure_map"); }));
    pilot.Wait(0.25f);
    // With levels 0 and 1 won, the hand is to lead to level 2. Neither a touch on level 1 nor the
    // back key may lead away from the map before that.
    TouchLevel(1);
    Play("back\nwait 1\nexpect menu adventure_map on");
    EXPECT_FALSE(Named("PigHunt").Active());
    Play("tap hand\nuntil menu fight_start\ntap hand\nuntil scene Gameplay");
    EXPECT_EQ(LevelCompleteMenu::CurrentAdvantureNum, 2);
}

TEST_F(AdventureMapTest, APlayerWhoIsQuickerThanThePawIsNotTrapped) {
    OpenMapWith("3");
    // Short enough to touch level 1 before the hand points anywhere. The hand must then pick up
    // from the fight screen that the touch opened.
    pilot.Wait(0.2f);
    TouchLevel(1);
    Play("wait 1\nexpect menu fight_start on\ntap hand\nuntil scene Gameplay");
}

TEST_F(AdventureMapTest, AHuntKeepsItsPigsUntilAnAdvertisementIsWatchedToTheEnd) {
    OpenMap();
    OpenHunt();
    // A copy, so it still holds the first draw after the game has replaced its own list.
    const auto first = LocalData::QuickFightPatterns.Get();
    ASSERT_FALSE(first.empty());
    Play("back\nuntil menu adventure_map");
    OpenHunt();
    // Going back leaves the advertisement early: the pigs stay, and the screen must be usable
    // again, with its button enabled and no process left running.
    Play("tap ChangePigs\nuntil menu ad\nback\nwait 1");
    EXPECT_EQ(LocalData::QuickFightPatterns.Get(), first);
    EXPECT_TRUE(Named("StartFight").Get<engine::Button>()->interactable);
    EXPECT_FALSE(CustomizationHandler::inFuseProcess);

    Play("wait 5\ntap ChangePigs\nuntil menu ad\nwait 6");
    const auto second = LocalData::QuickFightPatterns.Get();
    EXPECT_NE(second, first);
    ASSERT_FALSE(second.empty());
    EXPECT_FALSE(CustomizationHandler::inFuseProcess);

    Play("tap StartFight\nuntil scene Gameplay");
    EXPECT_EQ(LocalData::FightMode.Get(), Fight::kPigHunt);
    EXPECT_EQ(LocalData::QuickFightPatterns.Get(), second);
    EXPECT_TRUE(LocalData::UnfinishedQuickFight);
}

TEST_F(AdventureMapTest, TheStreakTipNamesTheNextLevelUpOnlyIfABoxCanRise) {
    OpenMap();
    OpenHunt();
    EXPECT_FALSE(Named("LevelUpTip").Active());

    // A reference into the inventory itself, so the edits below reach the game. The tip is checked
    // only after the hunt screen is opened anew.
    Lootbox& box = InventoryScript::lootboxesInventory.lootboxesList[0];
    box.name = "container";
    box.secToOpen = 3600;
    box.lvl = 1;
    Play("back\nuntil menu adventure_map");
    OpenHunt();
    EXPECT_TRUE(Named("LevelUpTip").Active());
    EXPECT_EQ(Named("LevelUpTip/Text").Get<engine::Label>()->Markup(),
              "Win 4 in a row to turn <sprite=\"button_icons\" name=\"lootbox_lvl1\"> into "
              "<sprite=\"button_icons\" name=\"lootbox_lvl2\">");
}

}  // namespace
}  // namespace game
