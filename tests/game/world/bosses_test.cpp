/*
 * Plays the boss fights with an idle ship and checks each boss's cycle of shield, pig wall, rush,
 * bomber and shots, up to his death or the end of the level. A test first meets the boss by
 * sinking the waves before him, then waits on his state within time limits and acts on him through
 * his health, his wall or his bomber. The helpers read the driver's current boss, the static list
 * of pattern pigs and the pools directly, so those that touch the boss work only once he has been
 * met.
 */
#include "game/battle/battle_test.h"
#include "game/shell/pools_manager.h"
#include "game/state/advanture_data.h"
#include "game/world/boss_script.h"
#include "game/world/pig_bomb_weapon.h"
#include "game/world/player_shot_script.h"

namespace game {
namespace {

constexpr int kBaron = 4, kTusker = 8, kTrotter = 12;  // their first levels
constexpr int kTuskerAgain = 16, kTrotterAgain = 18;

/// An idle ship, too strong to sink, before the boss of a level.
class Bosses : public BattleTest {
protected:
    void Meet(int level, std::string_view hull = "boat") {
        Play(fmt::format("ship {} 15\nfight adventure {}", hull, level));
        // The comma sinks the current wave at every poll before it looks for the boss, so waves
        // that arrive during the wait are sunk as well.
        Await([] { return SinkWave(), Driver().CurrentBoss.Get() != nullptr; }, 60);
        pilot.Wait(0.1f);
    }

    static BossScript& Boss() { return *Driver().CurrentBoss; }
    static float BossX() { return Boss().Owner().Position().x; }
    static bool Shielded() { return Boss().hpScript->isShieldActivated; }
    static bool WeaponsHeld() { return Ship().CapSlot->Weapon->Disabled(); }
    static int ShipHp() { return Ship().hpScript->CurrentHp(); }
    static int InPlay(std::string_view name) { return PoolsManager::Item(name)->spawnedCount(); }

    static int PigsAlive() {
        // Dead pigs can stay in the list, so its size would count too many.
        return static_cast<int>(std::ranges::count(PigPatternScript::enemies, false, &EnemyScript::Dead));
    }
    static void SinkWave() {
        // The loop relies on Die leaving the list itself unchanged.
        for (EnemyScript* pig : PigPatternScript::enemies) pig->Die();
    }

    /// Returns as he starts to wind up.
    void BreakTuskersWall() {
        Await([] { return PigsAlive() == 3; }, 10);
        // Ends only this helper when it fails; the calling test goes on.
        ASSERT_TRUE(Shielded());
        SinkWave();
        Await([] { return !Shielded(); }, 3);
    }

    /// The bomb falls on whatever is at `x`.
    void ShootBomberDownOver(float x) {
        // The bomber flies from right to left and must already be out, since the pointer is
        // followed at each poll.
        Await([x] { return Boss().SpawnedBomber()->Owner().Position().x <= x; }, 10);
        Hurt(*Boss().SpawnedBomber()->hpScript, 1);
    }

    void ExpectItsDeathWins() {
        const int coins = Counters().CoinsSpawned;
        Boss().hpScript->DecreaseHp(Boss().hpScript->hp, WeaponId::kCannon);
        // Taken after the fatal blow, to show that he no longer moves once dead.
        const float x = BossX();
        // The win menu is still off after 3.2 seconds and then has 0.6 more, so it must open
        // between 3.2 and 3.8 seconds after his death.
        Play("wait 3.2\nexpect menu win off");
        EXPECT_GE(Counters().CoinsSpawned - coins, 8);
        EXPECT_LE(Counters().CoinsSpawned - coins, 12);
        EXPECT_EQ(BossX(), x);
        EXPECT_FALSE(Shielded());
        EXPECT_EQ(PigsAlive() + InPlay("Bomber"), 0);
        Play("until menu win 0.6");
    }
};

TEST_F(Bosses, TheBaronHoldsBothSidesFireForHisEntrance) {
    Meet(kBaron);
    const int hp = ShipHp();
    // Meeting him already took 0.1 seconds, so fire is still held at 2.9 and must be free by 3.1.
    pilot.Wait(2.8f);
    EXPECT_TRUE(WeaponsHeld());
    EXPECT_EQ(ShipHp(), hp);
    pilot.Wait(0.2f);
    EXPECT_FALSE(WeaponsHeld());
    for (const char* shot : {"PigFirework", "PigBarrel", "PigTorpedo"}) Await([&] { return InPlay(shot) > 0; }, 6);
    Await([&] { return ShipHp() < hp; }, 5);
    ExpectItsDeathWins();
}

// Takes the boss's level and lets him win: the ship is sunk, not the boss.
class Victorious : public Bosses, public testing::WithParamInterface<int> {};

TEST_P(Victorious, BossLeavesNothingBehindWithTheLevel) {
    Meet(GetParam());
    pilot.Wait(4);
    SinkWave();
    pilot.Wait(6);  // Tusker is in his rush
    Sink(Ship());
    Play("until menu loss 3");
    Driver().DespawnLevel();
    // Time runs at normal speed again, so that the waits below last their full length.
    SpecialEffectsHelper::SlowMotion(1);
    pilot.Wait(8);
    // After 8 seconds to clear what was in flight, 6 more must pass without a new pig or shot.
    EXPECT_FALSE(pilot.WaitUntil([] { return PigsAlive() + InPlay("PigFirework") + InPlay("PigBarrel") > 0; }, 6));
}

INSTANTIATE_TEST_SUITE_P(Bosses, Victorious, testing::Values(kBaron, kTusker));

// The parameter is the hull, because the ram has to reach a ship on the water, below it and in the
// air.
class TuskerAgainst : public Bosses, public testing::WithParamInterface<const char*> {};

TEST_P(TuskerAgainst, RamsOnceForEachBrokenWall) {
    Meet(kTusker, GetParam());
    EXPECT_TRUE(WeaponsHeld());
    for (int round = 0; round < 2; ++round) {
        BreakTuskersWall();
        EXPECT_FALSE(WeaponsHeld());
        const float home = BossX();
        // With the bomber gone early, no bomb of its can put him off the rush that this test
        // needs.
        Boss().SpawnedBomber()->Die();
        pilot.Wait(3);
        EXPECT_EQ(BossX(), home);

        const int hp = ShipHp();
        Await(Shielded, 6);
        // The shield's return marks the end of the rush; a second hit would make the loss twice
        // this damage.
        EXPECT_EQ(hp - ShipHp(), AdvantureData::BossWeaponDmg);
        Await([] { return PigsAlive() > 0; }, 4);
        EXPECT_EQ(BossX(), home);
    }
    ExpectItsDeathWins();
}

INSTANTIATE_TEST_SUITE_P(Bosses, TuskerAgainst, testing::Values("boat", "submarine", "airship"));

TEST_F(Bosses, ABombPutsTuskerOffHisRush) {
    Meet(kTusker);
    BreakTuskersWall();
    const float home = BossX();
    // The extra 0.8 lies on the side the bomber comes from, so it is shot just before it is over
    // him.
    ShootBomberDownOver(home + 0.8f);
    Await(Shielded, 1.5f);
    EXPECT_EQ(Boss().hpScript->CurrentHp(), AdvantureData::BossHp - AdvantureData::PigBombsDmg);
    // He would have rushed within this time, so staying at home shows that the rush was called
    // off.
    EXPECT_FALSE(pilot.WaitUntil([home] { return BossX() < home; }, 5));

    // It also turns him back once he is under way.
    BreakTuskersWall();
    Await([home] { return BossX() < home - 1; }, 4);
    const int hp = ShipHp();
    Boss().CancelRush();
    // Compared exactly, so he has to end on the very spot he left and not merely near it.
    Await([home] { return BossX() == home; }, 4);
    EXPECT_EQ(ShipHp(), hp);
}

TEST_F(Bosses, ABombBehindHisWallLeavesTheWallAsItIs) {
    Meet(kTusker);
    Await([] { return PigsAlive() == 3; }, 10);
    PigPatternScript::enemies.front()->Die();
    // Skips the first pig, just killed but still listed, and holds on to the other two so that the
    // check after the blast cannot be met by fresh replacements.
    const std::vector<engine::Ref<EnemyScript>> wall(PigPatternScript::enemies.begin() + 1,
                                                     PigPatternScript::enemies.end());

    // Builds a loose bomb by hand: layer and damage are set before InitShot, and it goes off where
    // it was put, on the wall.
    auto* bomb = PoolsManager::Spawn<PlayerShotScript>("LooseBomb", wall.front()->Owner().Position());
    bomb->Owner().layer = engine::Layer("PlayerMine");
    bomb->damage = 1;
    bomb->InitShot(nullptr);
    bomb->DetonateBomb(nullptr);
    pilot.Wait(3);
    EXPECT_EQ(PigsAlive(), 2);
    for (const EnemyScript* pig : wall) EXPECT_LT(pig->hpScript->HpPercent(), 1) << "the same pigs, hurt";
    EXPECT_TRUE(Shielded());
}

TEST_F(Bosses, TuskerStaysDownWhenTheBombKillsHim) {
    Meet(kTusker);
    BreakTuskersWall();
    Boss().hpScript->Damage({}, 1e6f, 0, WeaponId::kShieldRam, false, false);
    // Leaves him one point, provided the huge ram before it did nothing; the bomb then has to
    // finish him.
    Hurt(*Boss().hpScript, Boss().hpScript->hp - 1);
    ASSERT_FALSE(Boss().Dead) << "no collision hurts him";

    const float home = BossX();
    ShootBomberDownOver(home + 0.8f);
    Await([] { return Boss().Dead; }, 1.5f);
    // Covers each step of his cycle that could start again: shield, wall and rush.
    EXPECT_FALSE(pilot.WaitUntil([home] { return Shielded() || PigsAlive() > 0 || BossX() < home; }, 3));
}

TEST_F(Bosses, TheProfessorFiresWhileOpenAndSendsABomberWhileShut) {
    Meet(kTrotter);
    for (int round = 0; round < 2; ++round) {
        const int hp = Boss().hpScript->CurrentHp();
        Hurt(*Boss().hpScript, 10);
        Await([] { return !Shielded(); }, 5.1f);
        Hurt(*Boss().hpScript, 1);
        // Only the hit of 1 counts; the 10 dealt while he was shut must have been blocked.
        EXPECT_EQ(Boss().hpScript->CurrentHp(), hp - 1);
        Await([] { return InPlay("PigRocket") >= 3; }, 2);

        Await(Shielded, 7);
        EXPECT_FALSE(Boss().SpawnedBomber()->Dead);
    }
    Play("back\nwait 1");
    // His shield opened within 5.1 seconds before, so 12 are ample to show that the pause holds
    // it.
    EXPECT_FALSE(pilot.WaitUntil([] { return !Shielded(); }, 12)) << "his cycle stands still in a pause";
    Play("back\nwait 1");
    ExpectItsDeathWins();
}

// A boss comes back in later levels, but the bomber that he sends keeps his boss's own damages, as the boss's template
// gives them, whatever the level's pigs do; his bomb follows the level, and grows only by as much as his own damage
// outdoes the level's.
class ReturningBoss : public Bosses, public testing::WithParamInterface<int> {
protected:
    static int BossSetting(std::string_view name) {
        // The name must match a field exactly, since the result of the lookup is followed
        // unchecked, and the field must be an int.
        const engine::FieldInfo& field = *engine::TypeOf<BossScript>().FindField(name);
        return *static_cast<const int*>(field.address(static_cast<engine::Component*>(&Boss())));
    }
};

TEST_P(ReturningBoss, SendsABomberWithHisOwnDamages) {
    const int level = GetParam();
    Meet(level);
    // Tusker sends his bomber only once the wall is down; the other boss sends his without help.
    if (level == kTusker || level == kTuskerAgain) BreakTuskersWall();
    Await([] { return Boss().SpawnedBomber() != nullptr; }, 15);
    const EnemyScript& bomber = *Boss().SpawnedBomber();
    const int dmg = BossSetting("spawnBomberDmg");
    EXPECT_EQ(bomber.Dmg, dmg);
    EXPECT_EQ(bomber.CollideDmg, BossSetting("spawnBomberCollideDmg"));
    // If the level's damage were 20, a boss's 25 would add 5 to the bomb and a boss's 15 would add
    // nothing.
    EXPECT_EQ(bomber.Owner().GetInChildren<PigBombWeapon>()->Damage(),
              AdvantureData::PigBombsDmg + std::max(0, dmg - AdvantureData::EnemyDmg));
}

INSTANTIATE_TEST_SUITE_P(Bosses, ReturningBoss, testing::Values(kTusker, kTuskerAgain, kTrotter, kTrotterAgain));

class BossPutAway : public Bosses, public testing::WithParamInterface<int> {};

TEST_P(BossPutAway, FiresNoMore) {
    // Leaving a fight puts everything back at once, and the scene lives on for a few frames without its pools.
    constexpr std::string_view kShots[] = {"PigRocket", "PigFirework", "PigTorpedo", "EnemyMachineShot"};
    const auto shotsOut = [&] {
        int out = 0;
        for (std::string_view shot : kShots) out += InPlay(shot);
        return out;
    };
    Meet(GetParam());
    // Waits for a first shot, so that the pools are emptied while the boss is in the midst of his
    // attacks.
    Await([&] { return shotsOut() > 0; }, 20);
    PoolsManager::DespawnAll();
    pilot.Wait(20);
    EXPECT_EQ(shotsOut(), 0);
}

INSTANTIATE_TEST_SUITE_P(, BossPutAway, testing::Values(kBaron, kTusker, kTrotter));

}  // namespace
}  // namespace game
