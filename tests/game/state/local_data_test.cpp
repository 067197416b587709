/*
 * Checks how LocalData's members behave as saved values: the defaults they read, the keys and
 * formats they are stored under, and what is left after a restart. A member keeps its value in
 * memory, so a test that changes the store behind it calls Reopen before reading again. Text that
 * cannot be read gives the default, and the text itself is kept under a "damaged/" key.
 */
#include "game/state/local_data.h"

#include <gmock/gmock.h>

#include "support/saved_game.h"

namespace game {
namespace {

using testing::ElementsAre;

class LocalDataTest : public testing::Test, public SavedGame {};

TEST_F(LocalDataTest, ReadingDefaultsWritesNothing) {
    EXPECT_EQ(LocalData::AvatarLvl, 1);
    EXPECT_EQ(LocalData::RareItemInPensionChance, 10);
    EXPECT_TRUE(LocalData::FortuneWheelFreeSpin);
    EXPECT_EQ(LocalData::PlayerShipSetup->Lvl, -1);
    EXPECT_TRUE(LocalData::LastPensionTime->IsNever());
    // A key that exists would mean that reading alone had written a default.
    for (const char* key : {"current_avatar_lvl", "free_spin", "current_players_ship_setup", "last_pension_time"})
        EXPECT_FALSE(Store().Has(key)) << key;
}

TEST_F(LocalDataTest, ChangesSurviveARestart) {
    // Put in the store before the first read, so that the assignment has an older value to
    // replace.
    Store().SetInt("mana", 3);
    LocalData::Mana = 8;
    LocalData::Coins += 50;
    LocalData::Coins -= 8;
    ++LocalData::WinsInLeague;
    // Assigning one member to another copies its value, not the link to its key.
    LocalData::Prestige = LocalData::Mana;
    LocalData::Nickname = "Tom";
    LocalData::PlayerShipSetup.Edit([](ShipSetupData& ship) { ship.ShipTier = 4; });
    // Returns true the first time and false from then on, even after a restart.
    EXPECT_TRUE(LocalData::FirstAdFinished.RaiseOnce());
    // Lives in memory and is back at 0 after reopening.
    LocalData::DeathsStreak = 2;

    Reopen();
    EXPECT_EQ(LocalData::Mana, 8);
    EXPECT_EQ(LocalData::Coins, 42);
    EXPECT_EQ(LocalData::WinsInLeague, 1);
    EXPECT_EQ(LocalData::Prestige, 8);
    EXPECT_EQ(LocalData::Nickname.Get(), "Tom");
    EXPECT_EQ(LocalData::PlayerShipSetup->ShipTier, 4);
    EXPECT_FALSE(LocalData::FirstAdFinished.RaiseOnce());
    EXPECT_EQ(LocalData::DeathsStreak, 0);
}

TEST_F(LocalDataTest, CurrenciesAreStoredAsFloats) {
    // A stored fraction is cut, so 12.9 reads as 12.
    Store().SetFloat("ruby", 12.9f);
    // 2^24 + 1 is the first whole number that a float cannot hold. Memory keeps it exactly, and
    // the loss shows once it is read back from the store.
    LocalData::Coins = 16'777'217;
    EXPECT_EQ(LocalData::Coins, 16'777'217);
    Reopen();
    EXPECT_EQ(LocalData::Coins, 16'777'216);
    EXPECT_EQ(LocalData::Rubies, 12);
}

TEST_F(LocalDataTest, ThePlaceDefaultsToTheBottomOfTheLeague) {
    for (auto [league, place] : {std::pair{0, 7}, {1, 7}, {2, 11}, {5, 17}}) {
        LocalData::AvatarLvl = league;
        // The default depends on the league, so the value remembered from the previous case must
        // be dropped first.
        LocalData::Forget();
        EXPECT_EQ(LocalData::CurrentPlaceInLeague, place) << "league " << league;
    }
}

TEST_F(LocalDataTest, NoneDeletesTheKey) {
    LocalData::ShowItemInstallTutor = 0;
    // An empty name in the middle is kept as an empty field. The list as a whole counts as none
    // when it has no elements.
    LocalData::QuickFightPatterns = {"a", "", "b"};
    Reopen();
    // The fallback of -5 tells a stored 0 from a missing key.
    EXPECT_EQ(Store().GetInt("id_to_install_tutor", -5), 0);
    EXPECT_EQ(Store().GetText("quickfight_patterns"), "a,,b");
    EXPECT_THAT(LocalData::QuickFightPatterns.Get(), ElementsAre("a", "", "b"));

    // For this member -1 means none, while 0 is a real value and was stored above.
    LocalData::ShowItemInstallTutor = -1;
    LocalData::QuickFightPatterns.Edit([](auto& names) { names.clear(); });
    EXPECT_FALSE(Store().Has("id_to_install_tutor"));
    EXPECT_FALSE(Store().Has("quickfight_patterns"));
}

TEST_F(LocalDataTest, StarsArePaddedAndCutToTheLevelCount) {
    Store().SetText("advanture_stars", "3,2");
    // The saved list has two entries, so setting the third pads the rest with -1, for levels not
    // yet won, up to 21. Index 21 is one past the end and is ignored.
    LocalData::SetAdvantureTokens(2, 0);
    LocalData::SetAdvantureTokens(21, 3);
    EXPECT_EQ(Store().GetText("advanture_stars"), "3,2,0,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");

    // This list is too long: the entry at index 20 is still read, and those after it are dropped.
    Store().SetText("advanture_stars", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,2,3,3,3,3");
    Reopen();
    EXPECT_EQ(LocalData::GetAdvantureTokens(20), 2);
    EXPECT_EQ(LocalData::GetAdvantureTokens(21), -1);
}

TEST_F(LocalDataTest, EachSpecialPackHasAKey) {
    // Pack 0 uses the plain key, and the others add their number to it.
    for (int pack : {0, 3, 5}) LocalData::SetIsStarterPurchased(pack, true);
    EXPECT_TRUE(Store().GetBool("starter_purchased"));
    EXPECT_TRUE(Store().GetBool("starter_purchased3"));
    EXPECT_FALSE(LocalData::GetIsStarterPurchased(4));
    EXPECT_TRUE(LocalData::GetIsStarterPurchased(5));
}

TEST_F(LocalDataTest, MissionsKeepTheirOrder) {
    const std::vector<Mission> missions{{"Z", 3, true, 1}, {"A", 5, false, 0}};
    LocalData::ActiveDailyMissions = missions;
    Reopen();
    // The missions are separate JSON objects joined by a bar, not a JSON array.
    EXPECT_EQ(Store().GetText("active_daily"), R"({"key":"Z","target":3,"IsRubyReward":true,"Progress":1}|)"
                                               R"({"key":"A","target":5,"IsRubyReward":false,"Progress":0})");
    EXPECT_EQ(LocalData::ActiveDailyMissions.Get(), missions);

    LocalData::ActiveDailyMissions = std::vector<Mission>();
    // Unlike the pattern list, an empty mission list keeps its key and stores empty text, so the
    // fallback is not returned.
    EXPECT_EQ(Store().GetText("active_daily", "absent"), "");
}

TEST_F(LocalDataTest, ADamagedValueReadsAsItsDefaultAndIsKept) {
    // Covers a number, a date, a list, missions and a JSON object. For the stars, a readable first
    // entry does not save the list: level 0 reads as -1, not 3.
    const std::string keys[] = {"current_avatar_lvl", "last_pension_time", "advanture_stars", "active_daily",
                                "current_players_ship_setup"};
    for (const std::string& key : keys) Store().SetText(key, "3,{x");
    EXPECT_EQ(LocalData::AvatarLvl, 1);
    EXPECT_TRUE(LocalData::LastPensionTime->IsNever());
    EXPECT_EQ(LocalData::GetAdvantureTokens(0), -1);
    EXPECT_TRUE(LocalData::ActiveDailyMissions->empty());
    EXPECT_EQ(LocalData::PlayerShipSetup->Lvl, -1);

    Reopen();
    for (const std::string& key : keys) EXPECT_EQ(Store().GetText("damaged/" + key + "/1"), "3,{x") << key;
}

}  // namespace
}  // namespace game
