// A game ended at any moment between a fight's result and the end of its screens keeps what the fight brought.

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/animation/animator.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/rewards/missions_controller_script.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/world/boss_script.h"
#include "game/world/enemy_script.h"
#include "game/world/health_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/special_effects_helper.h"
#include "pilot/pilot.h"
#include "pilot/script.h"
#include "platform/files/temp_folder.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

using Owned = std::map<std::string, std::string>;

// Gathers what a fight can change as text under readable keys, so that one map comparison covers
// it all and a failure shows which entry differs. Hulls and cats go in as counts.
Owned Possessions() {
    Owned owned{{"coins", std::to_string(LocalData::Coins)},
                {"rubies", std::to_string(LocalData::Rubies)},
                {"batteries", std::to_string(LocalData::Batteries)},
                {"tokens", std::to_string(LocalData::QuickFightTokens)},
                {"streak", std::to_string(LocalData::QuickFightStreak)},
                {"league", std::to_string(LocalData::AvatarLvl)},
                {"place", std::to_string(LocalData::CurrentPlaceInLeague)},
                {"ship's league", std::to_string(LocalData::PlayerShipSetup->Lvl)},
                {"items", fmt::format("{} hulls, {} more", InventoryScript::hullsInventory.itemsList.size(),
                                      InventoryScript::catsInventory.itemsList.size())},
                {"new pig", LocalData::JustUnlockedPig.Get()}};
    std::string stars;
    // Eight levels are enough for the fights below, which are played on levels 1 and 4.
    for (int level = 0; level < 8; ++level) stars += fmt::format("{} ", LocalData::GetAdvantureTokens(level));
    owned["stars"] = stars;
    // As saved: the harbor shows a box that a fight raised at its old level first.
    const platform::StoredValue* boxes = platform::KeyValueStore::Get().Find("lootboxes_inventory");
    owned["boxes"] = boxes ? std::get<std::string>(*boxes) : "none";
    // The entry comes into being with the first mission. With none active there would be no
    // "missions" key, and the test's at() would throw, so the saved game must bring some.
    for (const Mission& mission : MissionsControllerScript::GetActiveMissions())
        owned["missions"] += fmt::format("{}={} ", mission.key, mission.Progress);
    return owned;
}

/// Sinks the boss, and returns as the ship begins its win, when his coins have rained down.
void SinkTheBoss(pilot::Pilot& pilot) {
    // The condition does work of its own: each time it is asked, it kills the pigs then present,
    // which clears the way until the generator has a boss.
    const bool met = pilot.WaitUntil(
        [] {
            for (EnemyScript* pig : PigPatternScript::enemies) pig->Die();
            return SpecialEffectsHelper::generator->CurrentBoss.Get() != nullptr;
        },
        60);
    // Throws, because a fatal assertion would leave only this helper and let the test go on
    // without a result. GoogleTest reports the exception as a failure.
    if (!met) throw std::runtime_error("no boss came");
    pilot.Wait(0.1f);
    HealthScript& boss = *SpecialEffectsHelper::generator->CurrentBoss->hpScript;
    // Hits for exactly the hp he has left, so a single blow is meant to finish him.
    boss.DecreaseHp(boss.hp, WeaponId::kCannon);
    const engine::Animator& ship = *SpecialEffectsHelper::generator->Player->ShipAnimator;
    if (!pilot.WaitUntil([&] { return ship.GetBool("win"); }, 10))
        throw std::runtime_error("the boss's death won nothing");
}

struct Ending {
    const char* name;
    /// Before the fight starts, past every tutorial.
    std::string opening;
    /// Brings the result.
    std::function<void(pilot::Pilot&)> decide;
    /// What the player does on the screens that follow. Each wait is cut into quarter seconds.
    std::string screens;
    /// The first league's adventures have one, which a veteran has read.
    bool endDialog = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

void Play(pilot::Pilot& pilot, std::string_view script) { pilot::RunScript(pilot, script, "script"); }

// Missions that these fights count toward, and a day that has just begun for them.
constexpr char kMissions[] =
    "set daily_mission_upd text 5251080902423057904\n"
    R"(set active_daily text {"key":"Mission_WinFight_PigHunt","target":5,"IsRubyReward":false,"Progress":1}|)"
    R"({"key":"Mission_WinFight_Regatta","target":5,"IsRubyReward":false,"Progress":1}|)"
    R"({"key":"Mission_Lootbox_Upgrades","target":5,"IsRubyReward":false,"Progress":0})"
    "\n";

// The waits decide how many copies are made. DuelWon waits 4.5, 7 and 1 seconds, which gives 18 +
// 28 + 4 copies and one at the end, 51 in all. Waits inside decide come before the result and are
// not cut up.
const Ending kEndings[] = {
    {"DuelWon",
     "set place_in_league int 2\nset should_drop_cats_for_tutor bool true\nship boat 3 cannon sniper\nfight league",
     [](pilot::Pilot& p) { Play(p, "win"); }, "wait 4.5\ntake rewards\nwait 7\ntake rewards\nwait 1"},
    {"DuelLost",
     "set contr_tutor_done bool false\nset contr_tutor_opp_swapped bool true\nship boat 2 cannon\nfight league",
     [](pilot::Pilot& p) { Play(p, "lose"); }, "wait 4\ntap LossOk\ntake rewards\nwait 1"},
    {"HuntWon",
     "set quick_fight_tokens int 2\nset quick_fight_streak int 1\nchest 0 0 0\nship boat 4 sniper torpedo harpoon\n"
     "fight hunt",
     [](pilot::Pilot& p) { Play(p, "wait 2\nwin"); }, "wait 8.5\ntake rewards\nwait 1"},
    {"HuntLost", "set quick_fight_streak int 3\nship boat 4 sniper torpedo harpoon\nfight hunt",
     [](pilot::Pilot& p) { Play(p, "wait 2\nlose"); }, "wait 3\ntap LossOk\ntake rewards\nwait 1"},
    {"AdventureWithEndDialog", "set advanture_stars text 3\nship boat 4 sniper torpedo harpoon\nfight adventure 1",
     [](pilot::Pilot& p) { Play(p, "wait 2\nwin 50"); }, "wait 2.5\nread dialog\nwait 7.5\ntake rewards\nwait 1", true},
    {"Boss", "set advanture_stars text 3,3,2,3\nship boat 15\nfight adventure 4", SinkTheBoss,
     "wait 11\ntake rewards\nwait 1"},
};

class FightEnding : public testing::TestWithParam<Ending> {
protected:
    // Ends the running game before the next one starts, so that two never share the process.
    // References into the old game must not be used after this.
    void Start(const std::filesystem::path& data) {
        pilot.reset();
        pilot.emplace(pilot::PilotSettings{.dataFolder = data});
    }

    /// Plays the ending as a player who waits, and keeps the saved game as it was at every quarter second.
    std::vector<std::filesystem::path> PlayEnding(const Ending& ending) {
        Start(live);
        Play(*pilot, std::string("include veteran\n") + kMissions);
        // Has to come after the include, which marks the dialog as read, and before the fight that
        // shows it.
        if (ending.endDialog) platform::KeyValueStore::Get().Delete("quickfight_end_1_dlg_complete");
        Play(*pilot, ending.opening);
        ending.decide(*pilot);
        pilot->Step();

        std::vector<std::filesystem::path> ends;
        // Copies only what is on disk. Whatever the game still holds in memory is missing from the
        // copy, just as if the process had been ended there. The folders are numbered from ended0.
        const auto endHere = [&] {
            ends.push_back(folder / fmt::format("ended{}", ends.size()));
            std::filesystem::copy(live, ends.back(), std::filesystem::copy_options::recursive);
        };
        std::istringstream lines(ending.screens);
        for (std::string line; std::getline(lines, line);) {
            // Taps and dialogs run whole, with no copy taken in the middle of them.
            if (!line.starts_with("wait ")) {
                Play(*pilot, line);
                continue;
            }
            // The copy comes before the wait, so the moment right after a tap is caught too. "wait
            // 1" copies at 0, 0.25, 0.5 and 0.75 seconds; the next line or the final copy takes
            // the moment at 1.
            for (float left = std::stof(line.substr(5)); left > 0; left -= kQuarter) {
                endHere();
                pilot->Wait(kQuarter);
            }
        }
        endHere();
        return ends;
    }

    // Starts the game on the copy itself, not on a fresh duplicate, and lets it run for a second
    // on the map before counting, so that what the start still settles is included.
    Owned Reopen(const std::filesystem::path& data) {
        Start(data);
        Play(*pilot, "until scene Map\nwait 1");
        return Possessions();
    }

    // A power of two, so the subtraction in PlayEnding comes out at exactly zero and makes no
    // extra step, provided the waits are multiples of it.
    static constexpr float kQuarter = 0.25f;
    // The order matters: live is built from folder, and the pilot, declared last, is destroyed
    // first, so the game is gone before its folder.
    platform::TempFolder folder;
    const std::filesystem::path live = folder / "live";
    std::optional<pilot::Pilot> pilot;
};

TEST_P(FightEnding, LeavesTheSavedGameAsWaitingForItWould) {
    const std::vector<std::filesystem::path> ends = PlayEnding(GetParam());
    // Has to be read before Reopen, which replaces the game that was played.
    const Owned counted = Possessions();
    const Owned waited = Reopen(ends.back());
    EXPECT_EQ(waited.at("missions"), counted.at("missions")) << "what was counted is saved";

    // The last copy is among these and so is opened a second time: another start must not pay
    // anything again.
    for (const std::filesystem::path& ended : ends) EXPECT_EQ(Reopen(ended), waited) << ended.filename();
}

INSTANTIATE_TEST_SUITE_P(Fights, FightEnding, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

}  // namespace
}  // namespace game
