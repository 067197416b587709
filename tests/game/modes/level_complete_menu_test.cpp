/*
 * Plays fights to their end and checks the win screen against the saved data: stars, tokens,
 * boxes, coins and the league table's climb. Rewards are credited with the win, while the screen
 * shows them afterwards, so many tests read LocalData both before and after taking the rewards.
 * The timed waits stop between the steps of the screen's animation and depend on its pace.
 * SuddenEnd copies the data folder whenever the player's holdings change and restarts from each
 * copy, which shows what a game cut off there would keep. The last test reads the order of the
 * analytics records after the game has closed.
 */
#include "engine/render/bitmap.h"
#include "game/battle/duel_reward.h"
#include "game/modes/result_test.h"
#include "game/rewards/missions_controller_script.h"
#include "game/shell/dialogs_menu.h"
#include "game/state/advanture_data.h"
#include "game/state/pig_hunt_data.h"
#include "game/world/piastre_script.h"
#include "pilot/targets.h"
#include "platform/files/files.h"
#include "platform/files/temp_folder.h"
#include "support/played_sounds.h"

namespace game {
namespace {

class WinScreen : public ResultTest {
protected:
    // Counts how many of the named objects are on screen, so a test can state a number and need
    // not look at them one by one.
    static int Count(std::initializer_list<const char*> objects) {
        return static_cast<int>(std::ranges::count_if(objects, Shown));
    }
    static int StarsLit() { return Count({"Place0/Star0", "Place1/Star1", "Place2/Star2"}); }
    static int SlotsFilled() { return Count({"Slot0/Held", "Slot1/Held", "Slot2/Held"}); }
    static int TokensOnStars() { return Count({"Face0", "Face1", "Face2"}); }

    // The exit comes after the rewards, so they have to be taken first. Ending on the map lets a
    // loop start its next fight from there.
    void TakeRewardsAndLeave() { Play("take rewards\nwait 1\ntap WinExit\nuntil scene Map"); }
};

TEST_F(WinScreen, AHuntPaysCoinsAndTokensAndTheThirdTokenMakesABox) {
    // Half a hull earns two tokens, which makes four with the two saved: three become a box and
    // one is left over.
    LocalData::QuickFightTokens = 2;
    LocalData::QuickFightStreak = 1;
    PutBoxes(1);
    Play("fight hunt 5\nwait 2");
    // One coin for each enemy earns the full 3000 of this hunt. The counter is set by hand to
    // spare the test the collecting.
    Counters().CoinsPickup = GameplayGenerator::EnemiesInLvlCount;
    Play("win 50\nuntil menu win");
    EXPECT_NEAR(LocalData::Coins, 2 * 3000, 2) << "doubled, before the reward screen shows it";
    // These are the two saved tokens. The new ones still lie on their stars.
    EXPECT_EQ(SlotsFilled(), 2);
    EXPECT_FALSE(Shown("WinExit"));

    Play("back\nwait 4.1");
    EXPECT_EQ(TextOf(Named("HpLeft")), "Hull left: 50%");
    EXPECT_EQ(StarsLit(), 2);
    EXPECT_EQ(TokensOnStars(), 2);
    Play("wait 1.1");
    EXPECT_EQ(TokensOnStars(), 0);
    EXPECT_EQ(SlotsFilled(), 3);

    Play("take rewards\nwait 1");
    EXPECT_NEAR(LocalData::Coins, 6000, 2);
    EXPECT_EQ(LocalData::QuickFightTokens, 1);
    // The streak of 1 becomes 2 with this win, which raises the box already owned to level 1. The
    // box made of tokens goes behind it at level 0.
    EXPECT_EQ(std::tie(Boxes()[0].lvl, Boxes()[0].secToOpen), std::tuple(1, 5400)) << "a second win in a row";
    EXPECT_EQ(std::tie(Boxes()[1].lvl, Boxes()[1].leagueNum, Boxes()[1].piastres), std::tuple(0, 5, 3000));
    EXPECT_EQ(LocalData::UpgradedLootboxIdx, 0);
    EXPECT_EQ(LocalData::NewLootboxIdx, 1);
    EXPECT_FALSE(LocalData::UnfinishedQuickFight);
    EXPECT_TRUE(LocalData::QuickFightPatterns->empty());
    Play("tap WinExit\nuntil scene Map");
}

TEST_F(WinScreen, CoinsPickedUpAfterTheWinArePaidAsTheyComeUntilItShows) {
    Play("fight hunt 5\nwait 2\nwin");
    EXPECT_EQ(LocalData::Coins, 2 * 10) << "the least for a hunt, doubled, with the win";
    // The coins raise the reward from its least of 10 to 3000, and the total ends at 6000, not at
    // 6020: the reward is worked out anew, and what was already paid counts towards it.
    for (int coin = 0; coin < GameplayGenerator::EnemiesInLvlCount; ++coin) Ship().PiastrePickUp();
    EXPECT_NEAR(LocalData::Coins, 2 * 3000, 2);

    Play("until menu win");
    // By now the reward is settled, so this coin must change nothing.
    Counters().PickUpCoin();
    Play("take rewards\nwait 1");
    EXPECT_NEAR(LocalData::Coins, 2 * 3000, 2) << "the screen shows what the reward came to";
}

// Shots still in the air hit the sunk rival, whose coins then share in the duel's reward as on its screen.
TEST_F(WinScreen, ADuelsCoinsFollowTheCoinsThatComeAfterItIsWon) {
    LocalData::AvatarLvl = 5;
    Play("set place_in_league int 5\nfight league");
    // Two coins are thrown before the win and two after it, so the sum has to follow both counters
    // past the deciding blow.
    const auto throwCoins = [] {
        for (int coin = 0; coin < 2; ++coin) PiastreScript::Throw(Ship().Owner().Position(), false);
    };
    throwCoins();
    const int before = LocalData::Coins;
    Play("win");
    throwCoins();
    for (int coin = 0; coin < 4; ++coin) Ship().PiastrePickUp();
    const int spawned = Counters().CoinsSpawned, pickedUp = Counters().CoinsPickup;
    // Worked out from the final counters with the game's own function, so the test holds for
    // whatever number of coins the fight itself threw.
    const int due = DuelCoins(PigHuntData::PiastresAmount, spawned, pickedUp);
    // At the least reward, the later coins could go unpaid without any difference in the sum.
    ASSERT_GT(due, kLeastFightCoins) << "a duel worth too little to tell";
    EXPECT_EQ(LocalData::Coins - before, 2 * due) << "doubled, with each coin";

    Play("until menu rewards\ntake rewards\nwait 1");
    EXPECT_EQ(LocalData::Coins - before, 2 * due) << "the screen shows what the duel came to";
}

TEST_F(WinScreen, WithoutAFreeSlotTokensBreakAlsoBeyondTheLastSlot) {
    LocalData::QuickFightTokens = 2;
    // Four boxes take up all the slots. The three tokens then have nowhere to go and break, while
    // the two saved ones stay.
    PutBoxes(4);
    Play("fight hunt 2\nwait 2\nwin\nuntil menu win");
    PlayedSounds sounds;
    Play("wait 5.4");
    EXPECT_EQ(std::ranges::count(sounds.Take(), "star_break"), 3);
    EXPECT_TRUE(Shown("NoSpace"));
    EXPECT_EQ(SlotsFilled(), 2);
    TakeRewardsAndLeave();
    EXPECT_EQ(LocalData::QuickFightTokens, 2);
    // The win still counts for the streak. As the first in a row, it raises no box.
    EXPECT_EQ(LocalData::QuickFightStreak, 1);
    EXPECT_EQ(Boxes()[0].lvl, 0);
}

TEST_F(WinScreen, EachTokenFliesToTheLastSlotFilledBeforeIt) {
    // The three tokens of a hunt, in the order that they fly.
    const struct {
        int saved;
        // The slot is saved + token - 1, held between 0 and 2. With two saved, the tokens aim at
        // 1, 2 and 3, and the last is held at 2. With none saved, the first would aim at -1 and
        // goes to 0.
        std::array<int, 3> slots;
    } cases[] = {{0, {0, 0, 1}}, {1, {0, 1, 2}}, {2, {1, 2, 2}}};
    for (const auto& [saved, slots] : cases) {
        SCOPED_TRACE(saved);
        LocalData::QuickFightTokens = saved;
        Play("fight hunt 2\nwait 2\nwin 90\nuntil menu win\nwait 6.5");
        for (int token = 0; token < 3; ++token) {
            // Read after the flight, when the token rests where it landed.
            const engine::Vec2 landed = Named(fmt::format("Token{}", token)).Position();
            const engine::Vec2 slot = Named(fmt::format("TokenCounter/Slot{}", slots[token])).Position();
            EXPECT_LT(engine::Distance(landed, slot), 1) << "token " << token;
        }
        TakeRewardsAndLeave();
    }
}

TEST_F(WinScreen, AnAdventurePaysATokenOnlyForEachNewStar) {
    LocalData::AvatarLvl = 2;
    const struct {
        // The rows build on each other. 15% earns one star and one token; 50% adds a second of
        // each; 15% again lights one star but takes none away; 90% adds the third, and the three
        // tokens turn into a box, which leaves 0.
        int hp, starsLit, starsKept, tokens;
    } plays[] = {{15, 1, 1, 1}, {50, 2, 2, 2}, {15, 1, 2, 2}, {90, 3, 3, 0}};
    int banked = 0;
    for (const auto [hp, starsLit, starsKept, tokens] : plays) {
        SCOPED_TRACE(hp);
        Play("fight adventure 2\nwait 2");
        // A new name while the count of banked stars grows, so that a pattern unlocked by an
        // earlier play cannot pass for one unlocked now.
        AdvantureData::UnlockPatterns = fmt::format("unlocked_at_{}", banked);
        Play(fmt::format("win {}\nuntil menu win\nwait 0.3", hp));
        // Stars banked by earlier plays carry no token. The second play starts with two tokens
        // showing and ends with one, as the second star pays out.
        EXPECT_EQ(TokensOnStars(), 3 - banked);
        Play("wait 4.4");
        EXPECT_EQ(StarsLit(), starsLit);
        EXPECT_EQ(TokensOnStars(), 3 - starsKept);
        EXPECT_EQ(SlotsFilled(), starsKept);
        // The pattern comes with the first completion alone.
        EXPECT_EQ(PigHuntData::UnlockedPatterns.contains(AdvantureData::UnlockPatterns), banked == 0);
        Play("take rewards\nwait 1");
        EXPECT_EQ(LocalData::GetAdvantureTokens(2), starsKept);
        EXPECT_EQ(LocalData::QuickFightTokens, tokens);
        Play("tap WinExit\nuntil scene Map");
        banked = starsKept;
    }
    EXPECT_EQ(Boxes()[0].piastres, 190) << "a hunt's worth in league 2, though no hunt was played";
    EXPECT_EQ(LocalData::QuickFightStreak, 0);
}

TEST_F(WinScreen, AnAdventureWonWithoutAFreeSlotIsCompletedButKeepsItsStarsForLater) {
    PutBoxes(4);
    LocalData::AvatarLvl = 2;
    // -1 stands for an adventure not yet won, 1 for one won with a single star.
    for (const int best : {-1, 1}) {
        SCOPED_TRACE(best);
        LocalData::SetAdvantureTokens(2, best);
        Play("fight adventure 2\nwait 2\nwin\nuntil menu win");
        // A first win is stored as 0 stars and an earlier 1 stays 1. The stars of this win are not
        // banked, so a later win can still pay for them.
        EXPECT_EQ(LocalData::GetAdvantureTokens(2), std::max(best, 0));
        EXPECT_EQ(LocalData::QuickFightTokens, 0);
        TakeRewardsAndLeave();
    }
}

TEST_F(WinScreen, TheFuseTutorialsCatsComeWithTheirPriceUndoubled) {
    LocalData::ShouldDropCatsForTutor = true;
    Play("fight hunt 2\nwait 2\nwin 10\ntake rewards");
    EXPECT_EQ(CountItems(ItemId::kSniper, 0), 2);
    // The hunt's least reward of 10 and the 50 that come with the cats, neither of them doubled.
    EXPECT_EQ(LocalData::Coins, 10 + 50);
    EXPECT_TRUE(LocalData::ShowCatFuseTutor && !LocalData::ShouldDropCatsForTutor);
}

using FirstWin = GameTest;

TEST_F(FirstWin, RunsFromTheDialogToTheHarborWhileGameTimeStands) {
    Play("include veteran\nset nickname text\nfight adventure 0\nwait 2");
    // The veteran has this dialog behind him, and it would not open again.
    DialogsMenu::ForgetComplete("quickfight_end_1");
    Play("win 20\nread dialog\nuntil menu nickname\nwait 1");
    // With game time stopped, the rest of the screen has to run on real time. A step tied to game
    // time would hang here.
    engine::Time::SetScale(0);
    Play("type Whiskers\ntap ConfirmNickname\nuntil menu win\ntake rewards\nwait 1");
    // If something had set time going again, the steps above would prove nothing.
    ASSERT_EQ(engine::Time::Scale(), 0);

    // Here a hull at 20% banks all three stars, while in adventure 2 even 50% is worth two.
    EXPECT_EQ(LocalData::GetAdvantureTokens(0), 3);
    EXPECT_EQ(LocalData::Rubies, 50);
    EXPECT_EQ(LocalData::Coins, 10);
    const Lootbox& box = InventoryScript::lootboxesInventory.lootboxesList[0];
    ASSERT_EQ(box.items.size(), 1);
    EXPECT_EQ(box.items[0].GetId(), ItemId::kSniper);
    EXPECT_EQ(box.randItemsCount + box.piastres, 0);

    Play("tap WinExit\nuntil scene Map");
    EXPECT_EQ(engine::Time::Scale(), 1);
}

// League 2 has eleven places, with prizes at 1 (rubies and coins), 3 (a cat) and 7 (coins).
class LeagueWin : public WinScreen {
protected:
    // The place has to be set before the fight starts, as the run begins from it.
    void StartAt(int place) {
        LocalData::AvatarLvl = 2;
        LocalData::CurrentPlaceInLeague = place;
        Play("fight league");
    }
};

TEST_F(LeagueWin, TheTableReplaysTheClimbPastAPrize) {
    StartAt(5);
    Play("win\ntake rewards\nwin\ntake rewards\nuntil menu win");
    // P is a prize, S a ship and Y the player, with small letters below the player. Two ships and
    // a prize, two more ships, then Y: that is place 5, where the run began, although two duels
    // are won by now.
    EXPECT_EQ(Outline("Win"), "PSSPSSYspsssss");
    Play("until menu rewards");
    // Place 3 is reached, and its prize has slipped below the player's row. Y stands at index 3,
    // the row read next.
    EXPECT_EQ(Outline("Win"), "PSSYpssspsssss");
    const engine::Object& own = RowsOf("Win")[3]->Owner();
    EXPECT_EQ(TextOf(*own.Find("Name")), "3  Whiskers");
    EXPECT_TRUE(own.Find("Medal_bronze")->Active());

    TakeRewardsAndLeave();
    EXPECT_EQ(InventoryScript::catsInventory.itemsList.size(), 2) << "the ship's cannon, and the prize";
    EXPECT_FALSE(LocalData::UnfinishedLeagueFight);
}

TEST_F(LeagueWin, ALossAfterAClimbWithoutAPrizeGoesStraightToTheExit) {
    StartAt(7);
    Play("win\ntake rewards\nlose\nuntil menu win");
    const int coins = LocalData::Coins;
    // Stops at the exit or at a reward screen, whichever comes first. A reward that should not be
    // there then fails the checks below, not the wait.
    Await([] { return pilot::Reachable(Named("WinExit")) || pilot::MenuIsVisible("rewards"); });
    EXPECT_EQ(Outline("Win"), "PSSPSSSYspssss");
    EXPECT_EQ(LocalData::Coins, coins) << "the prize of the place that the run began at was paid before";
    EXPECT_EQ(LocalData::DeathsStreak, 0);
    Play("wait 0.5\ntap WinExit\nuntil scene Map");
}

TEST_F(LeagueWin, TheTopPlacePaysItsPrizeAndSendsTheShipUpALeague) {
    // One win from the top, so a single duel reaches the first place.
    StartAt(2);
    Play("win\ntake rewards\nuntil menu win");
    EXPECT_EQ(LocalData::Rubies, 2 * 7) << "doubled, before the reward screen shows it";
    EXPECT_EQ(LocalData::PlayerShipSetup->Lvl, 3);
    Play("take rewards");
    // The table still shows league 2, though the ship's level is already 3.
    EXPECT_EQ(Outline("Win"), "Ypspsssspsssss");
}

TEST_F(WinScreen, SharingSendsOnePictureOfTheFightAndCountsOnce) {
    const std::string mission = "Mission_PigHunt_Screenshot_Share";
    LocalData::ActiveDailyMissions = std::vector<Mission>{{.key = mission, .target = 5}};
    LocalData::DailyMissionLastResetTime = DateTime::UtcNow();
    Play("fight hunt 2\nwait 2\nwin");
    // Loaded now, because the level and its picture may be gone once the win screen is left.
    const engine::Bitmap fight = Driver().screenshotTexture.value()->texture.Load();
    Play("until menu win\nwait 1\ntap Share\nwait 1.5\ntap Share\nwait 0.2");

    const auto& shared = pilot.Device().shared;
    ASSERT_EQ(shared.size(), 2);
    EXPECT_EQ(shared[0].picture, shared[1].picture);
    // Two shares of one fight advance the mission by one.
    EXPECT_EQ(MissionsControllerScript::GetActiveMissions().at(0).Progress, 1);

    const engine::Bitmap sent = engine::ReadPng(shared[0].picture);
    EXPECT_EQ(std::tie(sent.width, sent.height), std::tuple(1280, 720));
    EXPECT_TRUE(sent.pixels == fight.pixels) << "the level is gone by now, but not from the picture";
    // Two blank pictures would also be equal. Many different colors show that there is a fight in
    // it.
    EXPECT_GT(std::set(sent.pixels.begin(), sent.pixels.end()).size(), 200);
}

/// What a game finds in the data folder as it was after each frame from the deciding blow to the exit button.
class SuddenEnd : public testing::Test {
protected:
    using Owned = std::array<int, 5>;  // place, coins, rubies, tokens, boxes

    /// Each state that occurs, in order.
    std::vector<Owned> OwnedAfterEachFrame(const std::string& opening, const std::string& ending) {
        std::vector<std::filesystem::path> copies;
        {
            // The pilot lives in a block of its own, so that it is gone before the restarts below
            // begin.
            pilot::Pilot pilot({.dataFolder = folder / "data"});
            pilot::RunScript(pilot, "include veteran\nset prize_rubies_for_open_box bool true\n" + opening, "opening");
            std::optional<Owned> last;
            struct : engine::Tracked {
            } listener;
            pilot.stepped.Subscribe(listener, [&](double) {
                // Stores the new state and compares the one before it. On the first frame there is
                // none, so that state is always copied.
                if (std::exchange(last, Now()) == Now()) return;
                // The number is taken before the new path is appended, so the copies are named 0,
                // 1, 2 and so on.
                copy(folder / "data", copies.emplace_back(folder / std::to_string(copies.size())));
            });
            pilot::RunScript(pilot, ending, "ending");
        }
        std::vector<Owned> states;
        for (const auto& copy : copies) {
            // The states come from a restarted game and not from memory. A reward saved in part,
            // or paid again on loading, would show here.
            pilot::Pilot pilot({.dataFolder = copy});
            pilot::RunScript(pilot, "until scene Map\nwait 3", "restart");
            states.push_back(Now());
        }
        return states;
    }

private:
    static Owned Now() {
        const auto& boxes = InventoryScript::lootboxesInventory.lootboxesList;
        return {LocalData::CurrentPlaceInLeague, LocalData::Coins, LocalData::Rubies, LocalData::QuickFightTokens,
                static_cast<int>(std::ranges::count(boxes, false, &Lootbox::IsEmpty))};
    }

    platform::TempFolder folder;
};

TEST_F(SuddenEnd, AHuntsRewardIsSavedWholeAndOnce) {
    // Two saved tokens and three new ones make five, less three for the box. A single state means
    // that coins, tokens and box were there together.
    const std::vector<Owned> expected{{11, 2 * 10, 0, 2, 1}};  // with the win, the coins doubled
    EXPECT_EQ(OwnedAfterEachFrame("set quick_fight_tokens int 2\nfight hunt 2\nwait 2", "win\ntake rewards\nwait 1"),
              expected);
}

TEST_F(SuddenEnd, ALostHuntsConsolationIsPaidOnce) {
    const std::vector<Owned> expected{{11, 2 * 10, 0, 0, 0}};  // with the loss, the coins doubled
    EXPECT_EQ(
        OwnedAfterEachFrame("fight hunt 2\nwait 2", "lose\nuntil menu loss\nwait 1\ntap LossOk\ntake rewards\nwait 1"),
        expected);
}

TEST_F(SuddenEnd, APlaceIsNeverSavedWithoutItsPrize) {
    // From place 8 the win leads to 7, which has a prize. Two states are allowed: nothing yet, or
    // the new place with 190 + 20 = 210 coins.
    const auto states = OwnedAfterEachFrame("set current_avatar_lvl int 2\nset place_in_league int 8\nfight league",
                                            "win\ntake rewards\ntake rewards\nwait 1");
    // The place comes with its prize and the duel's coins, each with its doubling.
    EXPECT_EQ(states, (std::vector<Owned>{{8, 0, 0, 0, 0}, {7, 2 * 95 + 2 * 10, 0, 0, 0}}));
}

// The doubling of a place's prize is credited with the win, and reported after it, as the win screen shows it.
TEST(WonDuelReport, APrizesDoublingFollowsTheWinThatBroughtIt) {
    // Outlives the pilot, whose records are read after it has closed.
    platform::TempFolder folder;
    {
        pilot::Pilot pilot({.dataFolder = folder / "data"});
        pilot::RunScript(
            pilot,
            "include veteran\nset current_avatar_lvl int 2\nset place_in_league int 2\nfight league\nwin\nwait 1",
            "duel");
    }
    // A missing file reads as empty text, and the searches below then fail their assertions.
    const std::string records = platform::ReadFile(folder / "data" / "analytics.jsonl").value_or("");
    const size_t won = records.find(R"("operation":"complete","name":"League2")");
    const size_t doubled = records.find(R"("name":"Ruby","parameters":{"amount":7,)");
    ASSERT_NE(won, std::string::npos);
    ASSERT_NE(doubled, std::string::npos);
    // Positions in the file stand for the order in which the records were written.
    EXPECT_LT(won, doubled);
}

}  // namespace
}  // namespace game
