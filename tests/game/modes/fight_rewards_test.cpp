/*
 * Checks the arithmetic of fight rewards: stars and the bar shown for the hp left, coins for the
 * share picked up, tokens for improved adventure levels, and the box that tokens buy. The first
 * three are plain calculations fed from tables. FightPurse builds on FightCoins and pays into the
 * saved coins between Open and Close, so its test follows one running total. The box test draws
 * many times and checks the odds.
 */
#include "game/modes/fight_rewards.h"

#include "game/modes/result_test.h"
#include "game/state/pig_hunt_data.h"
#include "support/saved_game.h"

namespace game {
namespace {

TEST(RateHp, NeverShowsABarThatSeemsToReachAMissedStar) {
    // 0.665 just misses the third star, so its bar is drawn back to 0.64, while 0.65 is far enough
    // below to be shown as it is. The same happens at the second star with 0.331 and 0.31.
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
    // 100 * 3 / 8 is 37.5, and the fraction is dropped. The next case gives 1000 * 30 / 10 * 0.05
    // = 150; the third would give 2 and is raised to 10.
    EXPECT_EQ(FightCoins(100, 8, 3), 37);
    EXPECT_EQ(FightCoins(1000, 10, 30, 0.05f), 150);
    EXPECT_EQ(FightCoins(100, 20, 8, 0.05f), 10);
    EXPECT_EQ(FightCoins(1000, 0, 5), 10) << "a level with only a boss has no pigs to divide by";
}

TEST(RateAdventureWin, PaysEachStarsTokenOnceAndLeavesWhatFindsNoRoomToBeWonAgain) {
    // A best of -1 means not yet completed. Three stars over two bring one new token. Without
    // room, kept stays at what was banked, so the same tokens can be won later.
    const struct {
        int stars, best;
        bool room;
        AdventureWin win;
    } cases[] = {
        {2, -1, true, {.banked = 0, .improved = true, .kept = 2, .newTokens = 2}},  // the first completion
        {3, 2, true, {.banked = 2, .improved = true, .kept = 3, .newTokens = 1}},
        {1, 3, true, {.banked = 3, .improved = false, .kept = 3, .newTokens = 0}},
        {3, -1, false, {.banked = 0, .improved = true, .kept = 0, .newTokens = 3}},  // completed, no stars kept
        {3, 1, false, {.banked = 1, .improved = true, .kept = 1, .newTokens = 2}},
    };
    for (const auto& [stars, best, room, win] : cases) {
        const AdventureWin rated = RateAdventureWin(stars, best, room);
        EXPECT_EQ(std::tie(rated.banked, rated.improved, rated.kept, rated.newTokens),
                  std::tie(win.banked, win.improved, win.kept, win.newTokens))
            << stars << " stars over " << best << (room ? "" : " without room");
    }
}

TEST(FightPurse, PaysEachCoinAsItIsPickedUpAndStopsAtTheScreen) {
    SavedGame saved;
    int spawned = 10, pickedUp = 0;
    // Captures by reference, so the purse sees later changes to both counts whenever it asks
    // again.
    const auto shareOf100 = [&] { return FightCoins(100, spawned, pickedUp); };
    FightPurse purse;
    purse.Open(shareOf100, 50, true);
    EXPECT_EQ(LocalData::Coins, 2 * (10 + 50)) << "the least for a fight, and the tutorial's share, doubled";
    pickedUp = 1;
    purse.Recount();
    EXPECT_EQ(LocalData::Coins, 2 * (10 + 50)) << "the least covers the first coin";
    pickedUp = 4;
    purse.Recount();
    EXPECT_EQ(LocalData::Coins, 2 * (40 + 50));
    spawned = 20;
    purse.Recount();
    EXPECT_EQ(LocalData::Coins, 2 * (20 + 50)) << "a coin spawned after the result lowers the share, as on the screen";
    pickedUp = 6;
    // Close counts once more by itself: 100 * 6 / 20 + 50 = 80. It returns the sum before
    // doubling, while the saved coins hold twice that.
    EXPECT_EQ(purse.Close(), 80) << "what was picked up before the screen";
    pickedUp = 9;
    purse.Recount();
    EXPECT_EQ(LocalData::Coins, 2 * 80) << "once shown, the reward is what it is";

    purse.Open(shareOf100, 0, false);
    EXPECT_EQ(LocalData::Coins, 2 * 80 + 45);
}

using TokenBox = ResultTest;

TEST_F(TokenBox, OneInTenIsRare) {
    constexpr int kBoxes = 2000;
    PigHuntData::LoadLevelData(1);
    int rare = 0;
    for (int i = 0; i < kBoxes; ++i) {
        // Tokens and slot are restored for each draw, so that all grants start alike.
        LocalData::QuickFightTokens = 3;
        Boxes()[0] = {};
        const Lootbox box = GrantTokenLootbox().value();
        const bool isRare = box.name == "container_rare";
        rare += isRare;
        ASSERT_EQ(std::tie(box.randItemsCount, box.secToOpen, box.imgIdx, box.piastres),
                  isRare ? std::tuple(8, 7200, 1, 170) : std::tuple(5, 3600, 0, 170));
    }
    // About 200 are expected with a standard deviation near 13.4, so 45 allows for a little over
    // three of them.
    EXPECT_NEAR(rare, kBoxes / 10, 45);
}

}  // namespace
}  // namespace game
