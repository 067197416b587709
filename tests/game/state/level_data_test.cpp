/*
 * Checks the static level data of adventures and pig hunts, and the list of patterns unlocked for
 * hunts. Loading a level overwrites the static members, so the checks after a load read that level
 * until the next one. The pattern tests go through the store, because the list is read from there
 * and changes reach it when they are saved.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "game/state/advanture_data.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"
#include "support/saved_game.h"

namespace game {
namespace {

using testing::_;
using testing::ElementsAre;

class LevelDataTest : public testing::Test, public SavedGame {};

TEST_F(LevelDataTest, AnAdventureListsItsPatternsInOrderAndRollsTheRandomOnesAgain) {
    std::set<std::string> picks;
    // The middle pattern is picked at random on each load. Twenty loads are enough for both
    // choices to turn up.
    for (int load = 0; load < 20; ++load) {
        AdvantureData::LoadAdvantureData(90);
        // Must stop the test on failure, because the next line reads element 1.
        ASSERT_THAT(AdvantureData::PatternsList, ElementsAre("first", _, "last"));
        picks.insert(AdvantureData::PatternsList[1]);
    }
    EXPECT_THAT(picks, ElementsAre("heads", "tails"));

    using Level = AdvantureData;
    EXPECT_THAT(
        (std::array{Level::ZoneIdx, Level::WeatherEffectsIdx, Level::EnemyHP, Level::EnemyDmg, Level::PigBombsDmg,
                    Level::EnemyCollideDmg, Level::BossIdx, Level::BossHp, Level::BossWeaponDmg, Level::BossRocketDmg}),
        ElementsAre(2, 3, 11, 12, 13, 14, 3, 500, 21, 22));
    EXPECT_THAT((std::array{Level::LockPatterns, Level::UnlockPatterns, Level::UnlockEnemy}),
                ElementsAre("old", "new,newer", "Crow"));
    EXPECT_EQ(Level::CoinsAmount, 2.5f);
    EXPECT_FALSE(Level::RandOrder);

    // The level loaded before had boss 3, so this also shows that a load clears what its level
    // does not have.
    AdvantureData::LoadAdvantureData(0);
    EXPECT_EQ(Level::BossIdx, Level::kNoBoss);
}

TEST_F(LevelDataTest, AHuntKeepsItsZoneUntilTheLevelChanges) {
    PigHuntData::LoadLevelData(20);
    const int topHp = PigHuntData::EnemyHP;
    // A copy of the shared stream: if loading 15 after 20 drew any random number, the two would no
    // longer agree on the next one.
    engine::RandomStream before = engine::Random();
    PigHuntData::LoadLevelData(15);
    EXPECT_EQ(engine::Random().Next(), before.Next());

    PigHuntData::LoadLevelData(1);
    EXPECT_LT(PigHuntData::EnemyHP, topHp);
}

TEST_F(LevelDataTest, TooFewSavedPatternsAreToppedUp) {
    // Fewer than four patterns get five more, so none becomes 5 and three become 8, while four are
    // left as they are. Counting commas shows that the longer list was also stored.
    for (auto [saved, count] : {std::pair{"", 5u}, {"a,b,c", 8u}, {"a,b,c,d", 4u}}) {
        Store().SetText("unlocked_patterns", saved);
        Reopen();
        PigHuntData::LoadAvailablePatterns();
        EXPECT_EQ(PigHuntData::UnlockedPatterns.size(), count) << saved;
        EXPECT_EQ(std::ranges::count(Store().GetText("unlocked_patterns"), ','), count - 1) << saved;
    }
}

TEST_F(LevelDataTest, PatternsChangeInMemoryUntilSaved) {
    Store().SetText("unlocked_patterns", "a,b,c,d");
    // The saved four appear in the result although no load comes first. The empty name is skipped.
    // Names to lock are matched exactly, so " b" with its blank does not remove "b".
    PigHuntData::UnlockPatterns("e,,f");
    PigHuntData::LockPatterns("a, b");
    EXPECT_EQ(Store().GetText("unlocked_patterns"), "a,b,c,d");
    PigHuntData::SaveUnlockedPatterns();
    EXPECT_EQ(Store().GetText("unlocked_patterns"), "b,c,d,e,f");
}

}  // namespace
}  // namespace game
