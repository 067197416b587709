#include "game/modes/fight_rewards.h"

#include "game/modes/result_test.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

TEST(RateHp, NeverShowsABarThatSeemsToReachAMissedStar) {
    const struct {
        float hp;
        int stars;
        float shown;
    } cases[] = {{1, 3, 1},           {0.667f, 3, 0.667f}, {0.665f, 2, 0.64f}, {0.65f, 2, 0.65f},
                 {0.334f, 2, 0.334f}, {0.331f, 1, 0.31f},  {0.01f, 1, 0.01f}};
    for (const auto [hp, stars, shown] : cases) {
        EXPECT_EQ(RateHp(hp).stars, stars) << hp;
        EXPECT_EQ(RateHp(hp).shownHp, shown) << hp;
    }
}

TEST(FightCoins, PaysByTheShareAndNeverLessThanTen) {
    EXPECT_EQ(FightCoins(100, 8, 3), 37);
    EXPECT_EQ(FightCoins(1000, 10, 30, 0.05f), 150);
    EXPECT_EQ(FightCoins(100, 20, 8, 0.05f), 10);
    EXPECT_EQ(FightCoins(1000, 0, 5), 10) << "a level with only a boss has no pigs to divide by";
}

using TokenBox = ResultTest;

TEST_F(TokenBox, OneInTenIsRare) {
    constexpr int kBoxes = 2000;
    PigHuntData::LoadLevelData(1);
    int rare = 0;
    for (int i = 0; i < kBoxes; ++i) {
        LocalData::QuickFightTokens = 3;
        Boxes()[0] = {};
        const Lootbox box = GrantTokenLootbox().value();
        const bool isRare = box.name == "container_rare";
        rare += isRare;
        ASSERT_EQ(std::tie(box.randItemsCount, box.secToOpen, box.imgIdx, box.piastres),
                  isRare ? std::tuple(8, 7200, 1, 170) : std::tuple(5, 3600, 0, 170));
    }
    EXPECT_NEAR(rare, kBoxes / 10, 45);
}

}  // namespace
}  // namespace game
