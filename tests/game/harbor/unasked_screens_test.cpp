#include "game/harbor/harbor_test.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/shell/esc_handler_main_menu.h"
#include "platform/purchases/stand_in_store.h"

namespace game {
namespace {

/// The stand-in, with a purchase that it reports long after it was paid for.
class LateStore : public platform::StandInStore {
public:
    void Report(const std::string& productId) { purchased.Raise({productId, "late", *Find(productId)}); }
};

/// A screen that opens on the harbor without being asked for.
enum class Unasked { FinishedChest, LatePurchase };

struct Interruption {
    const char* name;
    Unasked screen;
    const char* setUp;
    /// What the game holds in memory only, before the start.
    void (*prepare)();
    /// Saved once the tutorial is over.
    const char* done;
    /// Strong enough for the duels that some tutorials lead to.
    const char* ship = "boat 4 cannon sniper torpedo";
};

bool OnScreen(std::string_view menu) { return std::ranges::count(pilot::VisibleMenus(), menu) > 0; }

void PrintTo(const Interruption& interruption, std::ostream* out) { *out << interruption.name; }

class UnaskedScreen : public HarborTest, public testing::WithParamInterface<Interruption> {
protected:
    LateStore store;
};

// The screen comes due while the tutorial points the way on, and the player follows the tutorial to its end.
TEST_P(UnaskedScreen, WaitsForTheTutorialAndBothPayInFull) {
    const Interruption& interruption = GetParam();
    const bool chest = interruption.screen == Unasked::FinishedChest;
    Play(fmt::format("ship {}\n{}{}", interruption.ship, interruption.setUp, chest ? "\nchest 1 0 0 3" : ""));
    if (interruption.prepare) interruption.prepare();
    pilot.Start();
    // The tutorial's dialog, where it has one, comes first.
    ASSERT_TRUE(pilot.WaitUntil([] { return OnScreen("dialog") || OnScreen("tutorial"); }, 30));
    if (OnScreen("dialog")) Play("read dialog");
    Play("until menu tutorial\nwait 5");
    if (!chest) store.Report("pack1");

    Play("wait 1\ngo home");
    if (chest) {
        EXPECT_TRUE(Box(1).IsEmpty()) << "the chest was not opened";
    } else {
        EXPECT_EQ(LocalData::Rubies, 150) << "the purchase was not granted";
    }
    if (interruption.done) Play(fmt::format("expect saved {} true", interruption.done));
    EXPECT_THAT(pilot::VisibleMenus(), testing::ElementsAre("harbor"));
}

const Interruption kInterruptions[] = {
    {"MissionsAndChest", Unasked::FinishedChest, "set daily_mission_tutor_complete bool false",
     [] {
         LocalData::ActiveDailyMissions = {{.key = "Mission_Kill_Pig-boat", .target = 15, .Progress = 15}};
         LocalData::DailyMissionLastResetTime = DateTime::UtcNow();
     },
     "daily_mission_tutor_complete"},
    {"PensionAndChest", Unasked::FinishedChest,
     "set pension_tutor_complete bool false\nset hull_fuse_tutor_complete bool false", nullptr,
     "hull_fuse_tutor_complete"},
    {"FirstHuntAndChest", Unasked::FinishedChest, "set quickfight_tutr_complete bool false\nset advanture_stars text 0",
     nullptr, "quickfight_tutr_complete"},
    {"FirstCatAndChest", Unasked::FinishedChest, "set id_to_install_tutor int 1001", nullptr,
     "start_lvl_tutorial_complete", "boat 1 sniper"},
    {"LeagueAndChest", Unasked::FinishedChest, "set start_lvl_tutorial_complete bool false", nullptr,
     "start_lvl_tutorial_complete"},
    {"ItemTipAndChest", Unasked::FinishedChest, "", [] { LocalData::DeathsStreak = 2; }, nullptr},
    {"CounterAndChest", Unasked::FinishedChest, "set contr_tutor_done bool false\nset died_contr_tutor bool true",
     nullptr, "contr_tutor_done"},
    {"CounterAndPurchase", Unasked::LatePurchase, "set contr_tutor_done bool false\nset died_contr_tutor bool true",
     nullptr, "contr_tutor_done"},
    {"PensionAndPurchase", Unasked::LatePurchase,
     "set pension_tutor_complete bool false\nset hull_fuse_tutor_complete bool false", nullptr,
     "hull_fuse_tutor_complete"},
};
INSTANTIATE_TEST_SUITE_P(, UnaskedScreen, testing::ValuesIn(kInterruptions));

using PensionTutorial = HarborTest;

// A chest that ran out while the player was at sea opens before the harbor, with the pension tutorial already due.
TEST_F(PensionTutorial, EndsWithThePensionsOwnRewardAlone) {
    Play(R"(set pension_tutor_complete bool false
            set hull_fuse_tutor_complete bool false
            chest 2 0 0 20
            until menu dialog)");
    ReturnFromAFight(600);
    Play(R"(until menu open_lootbox
            tap OpenBox
            until menu rewards
            take rewards
            until menu extra_item
            tap ExtraItem/SafeArea/Panel/Close)");
    EXPECT_TRUE(EscHandlerMainMenu::InPensionTutorial);
    EXPECT_FALSE(HarborUIScript::shoudStartHullFuseTutor);

    Play(R"(until menu dialog
            read dialog
            until menu tutorial
            tap hand
            until menu shop
            tap hand
            until menu open_lootbox
            tap OpenBox
            until menu rewards
            take rewards
            until menu dialog
            expect saved pension_tutor_complete true)");
    EXPECT_FALSE(EscHandlerMainMenu::InPensionTutorial);
    EXPECT_TRUE(HarborUIScript::shoudStartHullFuseTutor);
}

}  // namespace
}  // namespace game
