/*
 * Plays scripted battles with each of three hulls: every adventure level on automatic fire, and
 * every starter pattern against a ship that is given no orders.
 */
#include "game/battle/battle_test.h"
#include "game/state/pig_hunt_data.h"
#include "game/state/text_lists.h"

namespace game {
namespace {

/// As each level's file names it, from 1.
constexpr int kFittingTier[kAdventureLevelCount] = {1, 1, 1, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 9, 9, 10, 11, 12, 13, 14};
constexpr int kLevelsForTheCaptainAlone = 4;
const auto kHulls = testing::Values("boat", "submarine", "airship");

class AdventureLevel : public BattleTest, public testing::WithParamInterface<std::tuple<int, std::string>> {};

TEST_P(AdventureLevel, IsWonOnAutomaticFireByAFittingShip) {
    const auto& [level, hull] = GetParam();
    LocalData::AvatarLvl = kFittingTier[level];  // the captain's tier is the league's
    const char* crew = level < kLevelsForTheCaptainAlone ? "" : "sniper harpoon torpedo";
    // Levels count from 0 here: level 6 gets tier 3 and a crew of three, while levels 0 to 3 go
    // without a crew.
    Play(fmt::format("ship {} {} {}\nset auto bool true\nfight adventure {}", hull, kFittingTier[level], crew, level));
    // The win must not have come by the end of the first wait, so a level that falls too easily
    // fails as well.
    Play("wait 25\nexpect menu win off\nuntil menu win 110");
}

INSTANTIATE_TEST_SUITE_P(Every, AdventureLevel, testing::Combine(testing::Range(0, kAdventureLevelCount), kHulls));

class StarterPattern : public BattleTest, public testing::WithParamInterface<const char*> {};

TEST_P(StarterPattern, HurtsAnIdleShip) {
    const std::vector<std::string> patterns = SplitList(PigHuntData::kStarterPatterns);
    LocalData::QuickFightPatterns = patterns;
    Play(fmt::format("ship {} 5\nfight hunt", GetParam()));
    for (size_t wave = 0; wave < patterns.size(); ++wave) {
        Await([] { return FirstPig() && !FirstPig()->Dead; });
        const int hp = Ship().hpScript->CurrentHp();
        EXPECT_TRUE(pilot.WaitUntil([hp] { return Ship().hpScript->CurrentHp() < hp; }, 20)) << patterns[wave];
        // Clearing the wave makes way for the next, which is taken to be the next pattern of the
        // list.
        for (EnemyScript* pig : PigPatternScript::enemies) pig->Die();
    }
}

INSTANTIATE_TEST_SUITE_P(Every, StarterPattern, kHulls);

}  // namespace
}  // namespace game
