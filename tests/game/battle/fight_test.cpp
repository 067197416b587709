/*
 * Plays hunts and duels through the scripted pilot, and checks how they start, how they end and
 * what they leave in LocalData. Patterns and lesson flags are written before the hunt starts, and
 * the live ships and pigs are then reached through the BattleTest helpers. Play commands and waits
 * advance the game between direct calls such as Hurt and Sink, so the order of the lines decides
 * what each check sees.
 */
#include <gmock/gmock.h>

#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "game/battle/battle_test.h"
#include "game/battle/player_auto_attack_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/shell/pools_manager.h"
#include "support/expected_errors.h"

namespace game {
namespace {

using FightTest = BattleTest;
using Names = std::vector<std::string>;

// Builds each pattern from its template to count its pigs, so the expected totals follow the
// pattern data and need no change when a pattern is edited.
int PigsIn(const Names& patterns) {
    size_t pigs = 0;
    for (const std::string& name : patterns)
        pigs += engine::Template(name).Instantiate()->Get<PigPatternScript>()->EnemiesInPattern.size();
    return static_cast<int>(pigs);
}

TEST_F(FightTest, AHuntIsWonOnAutomaticFire) {
    Play("ship boat 2 sniper torpedo\nset auto bool true\nfight hunt");
    const engine::Ref<PlayerScript> ship = &Ship();
    Play("until menu win 180");
    EXPECT_EQ(LocalData::PigHuntsCount, 1);
    EXPECT_GT(Counters().ScoreEarned, 0);
    EXPECT_FLOAT_EQ(Counters().HpPercentLeft, ship->hpScript->HpPercent());
    Play("wait 2");
    EXPECT_FALSE(ship->Owner().Active());
}

TEST_F(FightTest, ASunkShipLosesWhateverHappensAfter) {
    Play("fight hunt\nwait 3");
    Sink(Ship());
    // A win that comes after the sinking must not replace the loss. The loss menu is due between
    // 1.9 and 2.1 seconds later, and three more seconds must bring no win menu.
    Ship().StartWinAnimation();
    Play("wait 1.9\nexpect menu loss off\nwait 0.2\nexpect menu loss on\nwait 3\nexpect menu win off");
}

TEST_F(FightTest, TheTutorialsPatternsReplaceTheFirstTwo) {
    LocalData::QuickFightPatterns =
        Names{"location1_level1_pattern5", "location1_level1_pattern4", "location1_level1_pattern1"};
    Play("set cannon_is_learned bool false\nfight hunt\nwait 1.1");
    EXPECT_EQ(Driver().CurrentPatternScript->Owner().name, "tutorial_pattern1");
    // Three patterns were asked for and three are counted: the two lessons take the first two
    // places, and the third pattern stays.
    EXPECT_EQ(GameplayGenerator::EnemiesInLvlCount,
              PigsIn({"tutorial_pattern1", "tutorial_pattern2", "location1_level1_pattern1"}));
}

TEST_F(FightTest, TheSecondLessonWaitsForTheCaptainToReload) {
    Play("set cannon_is_learned bool false\nfight adventure 0\nwait 3\nfire 80\nwait 1");
    Hurt(*PigPatternScript::enemies[0]->hpScript, 1000);
    // The captain fired just before, so the test waits out the reload before the shot that leads
    // to the second lesson.
    Await([] { return !Ship().CapSlot->Weapon->IsReloading(); });
    Play("fire 80");
    // The lesson stops time by setting the scale to 0. The next shot has to start it again, or the
    // fight would stay frozen.
    Await([] { return engine::Time::Scale() == 0; });
    Play("fire 80");
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(FightTest, WithoutItsCaptainTheFirstLessonLetsTheCrewFight) {
    struct Hook : engine::Tracked {
    } hook;
    // The pool is removed as soon as pools are set up in the fight scene, before the ship can take
    // its captain from it. Other scenes keep theirs.
    PoolsManager::OnPoolInitiated.Subscribe(hook, [] {
        if (engine::Scenes::Get().NewestRoot().name == "Gameplay") PoolsManager::RemovePool("cap");
    });
    // Has to exist before the fight starts, since the missing pool is reported while the ship is
    // being built.
    const ExpectedErrors errors;
    Play("ship boat 3 cannon\nset cannon_is_learned bool false\nfight hunt\nwait 1.1");
    EXPECT_EQ(Driver().CurrentPatternScript->Owner().name, "tutorial_pattern1");
    EXPECT_FALSE(Ship().CapSlot->HaveInstalledItem());
    // The lesson normally belongs to the captain. With none aboard, the cat in slot 0 must become
    // usable within three seconds.
    EXPECT_TRUE(pilot.WaitUntil([] { return !Ship().GetSlotByIndex(0).Weapon->Disabled(); }, 3));
    EXPECT_THAT(errors.messages, testing::Each(testing::HasSubstr("no pool of 'cap'")));
}

TEST_F(FightTest, AHuntIsWonByHand) { Play("ship boat 1\nfight hunt\nshoot pigs\nuntil menu win 3"); }

TEST_F(FightTest, BothSidesStayInViewWhenTheWindowNarrows) {
    LocalData::QuickFightPatterns = Names{"royal_physician", "crow_wheel"};
    Play("ship boat 8 sniper harpoon\nfight hunt");
    // The window first takes the wide shape and then, six seconds later, the narrow one, so the
    // checks see a fight that was already running when the view shrank.
    for (const engine::Vec2 size : {engine::Vec2{1600, 720}, {1024, 768}}) {
        pilot.Wait(6);
        engine::Screen::Resize(size);
    }
    pilot.Wait(2);
    const engine::Rect view = engine::Camera::Main()->View();
    EXPECT_NEAR(Ship().Owner().Position().x - view.min.x, 2.95f, 0.01f);
    for (const EnemyScript* pig : PigPatternScript::enemies) EXPECT_LT(pig->Owner().Position().x, view.max.x);

    Ship().ToggleAutoAttack();
    Play("until menu win 60");
}

TEST_F(FightTest, AHuntOfUnknownPatternsEnds) {
    LocalData::QuickFightPatterns = Names{"a_pattern_long_gone"};
    Play("fight hunt\nuntil menu win 5");
}

TEST_F(FightTest, AWonDuelLeadsToTheNextAndLosingThatKeepsThePlace) {
    Play("ship boat 8 cannon sniper harpoon torpedo\nset auto bool true\nfight league 3");
    BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    // Climbs until the next place up carries no league reward, so that winning the duel cannot
    // bring one. With rewards at 9 and 8, a start at place 10 ends at 8, because 7 has none.
    int place = LocalData::CurrentPlaceInLeague;
    while (backend.RewardsInLeague().contains(place - 1)) --place;
    LocalData::CurrentPlaceInLeague = LevelCompleteMenu::SessionStartPlaceInLeague = place;
    const auto hpAbove = [&](int ourPlace) {
        // Places count from 1 and the list from 0, and the rival stands one place higher. From
        // place 8 the rival is at place 7, which is index 6.
        const ShipSetupData& record = backend.LeagueHighscorePlayers().at(ourPlace - 2);
        return record.GetHull().GetHP() + record.GetHullBonusHp();
    };
    const int coins = LocalData::Coins;

    OpenDuel();
    EXPECT_EQ(Opponent().hpScript->hp, hpAbove(place));
    // Damages the own hull on purpose, so that the full hull found in the second duel proves that
    // it was restored.
    Hurt(*Ship().hpScript, 100);
    Await([] { return Opponent().Dead; });
    EXPECT_EQ(LocalData::CurrentPlaceInLeague, place - 1);
    Play("wait 4.1");
    EXPECT_GE(LocalData::Coins, coins + 10);

    Play("until menu rewards\nwait 1.5\ntap TakeRoom/Take");
    OpenDuel();
    // The win moved the player up one place, so the next rival is the one above the new place.
    EXPECT_EQ(Opponent().hpScript->CurrentHp(), hpAbove(place - 1));
    EXPECT_EQ(Ship().hpScript->HpPercent(), 1);
    Sink(Ship());
    Play("until menu win 4");
    EXPECT_EQ(LocalData::CurrentPlaceInLeague, place - 1);
}

TEST_F(FightTest, AWeakShipLosesItsDuel) {
    Play("ship submarine 1\nfight league 8");
    const int place = LocalData::CurrentPlaceInLeague;
    Play("wait 10");
    // Ten seconds without a shot must leave the hull whole, even against a far stronger ship.
    EXPECT_EQ(Ship().hpScript->HpPercent(), 1) << "the opponent waits for the first shot";
    OpenDuel();
    Play("until menu loss 90");
    EXPECT_EQ(LocalData::CurrentPlaceInLeague, place);
    EXPECT_EQ(LocalData::DeathsStreak, 1);
}

}  // namespace
}  // namespace game
