/*
 * Follows single pigs through damage, death, reward, shield, stun and teleport, and back out of
 * the pool. The tests place pigs through a pattern, or spawn allies and previews directly, then
 * compare health, position and the number of pooled objects in play. Since a pool hands the same
 * object out again, some tests check that nothing from one life reaches the next. Many checks are
 * windows of time, so the waits within a test depend on each other.
 */
#include <set>

#include "game/world/pig_test.h"
#include "game/world/weapon_rocket_launcher_script.h"

using namespace game;

namespace {

using PigLife = PigTest;

TEST_F(PigLife, TheCauseOfDeathDecidesTheCoinAndTheBomb) {
    Begin();
    // Each row names what kills the bomber and what that leaves: a weapon's hit frees coin and
    // bomb, a shield ram the coin alone, a crash neither.
    const struct {
        int weapon, coins, bombs;
    } cases[] = {
        {WeaponId::kHarpoon, 1, 1}, {WeaponId::kTesla, 1, 1}, {WeaponId::kShieldRam, 1, 0}, {WeaponId::kCrash, 0, 0}};
    for (auto [weapon, coins, bombs] : cases) {
        EnemyScript& bomber = Place("Bomber", {3, 1.6f});
        pilot.Step(2);
        // Leftovers of earlier rows may still be in play, so only the difference counts.
        const int coinsBefore = InPlay("PiastreCoin"), bombsBefore = InPlay("LooseBomb");
        Kill(bomber, weapon);
        // Dying a second time must not pay again.
        bomber.Die();
        EXPECT_EQ(InPlay("PiastreCoin") - coinsBefore, coins) << weapon;
        EXPECT_EQ(InPlay("LooseBomb") - bombsBefore, bombs) << weapon;
    }
}

TEST_F(PigLife, ComesBackCleanWhetherItDiedOrWasTakenAwayAlive) {
    Begin();
    for (const bool dies : {true, false}) {
        EnemyScript& first = Place("Lobster", {3, -0.5f}, R"(hp="5" shield="true" move="Circle" speed="0.2")");
        EXPECT_FLOAT_EQ(first.Owner().LocalScale().x, 0.312f * 1.3f);
        ASSERT_TRUE(pilot.WaitUntil([&] { return first.hpScript->isShieldActivated; }));
        // Adds a stun to the shield and the movement, so that the next life has all three to shed.
        first.Stun();
        if (dies) {
            Kill(first, WeaponId::kPigBomb);
            pilot.Wait(2.8f);
        }

        Send("", R"(<pig kind="Lobster" at="4 -0.5"/>)");
        // Without the same object coming back, the checks below would prove nothing about reuse.
        ASSERT_EQ(&Pig(0), &first);
        EXPECT_EQ(InPlay("Circle"), 0);
        EXPECT_EQ(first.Owner().tag, "Enemy");
        EXPECT_FLOAT_EQ(first.Owner().LocalScale().x, 0.312f);
        // A shielded pig raises its shield within a cycle of three seconds, so four are enough to
        // catch one left over.
        EXPECT_FALSE(pilot.WaitUntil([&] { return first.hpScript->isShieldActivated || first.Dead; }, 4));
        EXPECT_EQ(first.hpScript->CurrentHp(), kHp);
        // It starts at 4 and sails 0.5 × 4 = 2 units during the wait above.
        EXPECT_NEAR(At(first).x, 2, 0.05f) << "a reused pig sails at 0.5";
        EXPECT_EQ(first.Owner().Find("Motion")->LocalPosition(), engine::Vec2{});
    }
}

TEST_F(PigLife, AnAllyAndItsShotsComeBackAsEnemies) {
    Begin();
    for (const auto& [kind, lane] : {std::pair{"Lobster", -0.5f}, {"Gull", 1.6f}, {"Octopus", -1.5f}}) {
        SCOPED_TRACE(kind);
        Place("Marlin", {4, -2.6f});
        EnemyScript& pig = *PoolsManager::Spawn<EnemyScript>(kind, {-1, lane});
        // Values unlike the usual ones, so that a health of kHp later shows they were replaced.
        pig.HP = pig.Dmg = 1;
        pig.SetSpeed(0);
        pig.ResetEnemy(false, true);
        // Gives the ally time to fire, so that its shots can go back to the pool and be used again
        // by the enemy.
        pilot.Wait(10);
        Kill(pig);
        pilot.Wait(5);

        ASSERT_EQ(&Place(kind, {3, lane}), &pig);
        const int before = ShipHp();
        EXPECT_TRUE(pilot.WaitUntil([&] { return ShipHp() < before; }, 20));
        EXPECT_EQ(pig.hpScript->CurrentHp(), kHp);
        EXPECT_GT(pig.Owner().LocalScale().x, 0);
        EXPECT_TRUE(pig.Owner().Find("Hat")->Active());
        EXPECT_FALSE(pig.Owner().Find("AllyHat")->Active());
    }
}

TEST_F(PigLife, RammingCostsTheShipTheCrashDamageOnceAndThePigItsLife) {
    Begin();
    const int before = ShipHp();
    EnemyScript& rammer = Place("Rammer", {0, -0.5f}, R"(speed="3" crashDmg="7")");
    ASSERT_TRUE(pilot.WaitUntil([&] { return rammer.Dead; }, 2));
    EXPECT_FALSE(rammer.KilledByShot);
    // Time for a second hit to show, if the crash were counted twice.
    pilot.Wait(2);
    EXPECT_EQ(before - ShipHp(), kCrashDmg + 7);
}

TEST_F(PigLife, AWreckSplashesOnceAndCrushesThePigBelow) {
    Begin();
    Send(R"(speed="0")",
         R"(<pig kind="Crow" at="3 1.6"/><pig kind="Rammer" at="3 -0.5"/><pig kind="Crow" at="0 2.6"/>)");
    // The lone Crow at x 0 falls clear of the others; the one at x 3 is right above the Rammer and
    // is killed next.
    Kill(Pig(2));
    ASSERT_TRUE(pilot.WaitUntil([] { return InPlay("WaterSplash") == 1; }, 1.5f));
    EXPECT_FALSE(Pig(1).Dead);
    Kill(Pig(0));
    EXPECT_TRUE(pilot.WaitUntil([] { return Pig(1).Dead; }, 1.5f));
}

TEST_F(PigLife, OneThatGetsPastTheShipIsLost) {
    Begin();
    EnemyScript& marlin = Place("Marlin", {0, -2.6f}, R"(speed="4")");
    ASSERT_TRUE(pilot.WaitUntil([&] { return marlin.Dead; }, 3));
    EXPECT_LT(At(marlin).x, -5.7f);
    EXPECT_EQ(InPlay("PiastreCoin"), 0);
}

TEST_F(PigLife, TheShieldStopsShotsForOneSecondInThree) {
    Begin();
    EnemyScript& pig = Place("Rammer", {3, -0.5f}, R"(shield="true")");
    pilot.Wait(2.05f);
    for (int tenth = 0; tenth < 60; ++tenth) {
        Hit(pig, 1);
        pilot.Wait(0.1f);
    }
    // Sixty hits in 6 seconds span two cycles; 2 seconds of shield stop 20 of them and 40 land,
    // give or take one at the edges.
    EXPECT_NEAR(pig.hpScript->CurrentHp(), kHp - 40, 1);
}

TEST_F(PigLife, AStunHoldsItForTwoSecondsUnlessItDies) {
    Begin();
    EnemyScript& pig = Place("Gull", {4, 1.6f}, R"(speed="0.5")");
    ASSERT_TRUE(pilot.WaitUntil([] { return InPlay("PigBullet") == 1; }));
    pig.Stun();
    const float x = At(pig).x;
    // The bullet fired before the stun may still fly, hence more than one. The hold must outlast
    // 1.9 seconds.
    EXPECT_FALSE(pilot.WaitUntil([&] { return At(pig).x != x || InPlay("PigBullet") > 1; }, 1.9f));
    EXPECT_EQ(InPlay("StunStars"), 1);
    ASSERT_TRUE(pilot.WaitUntil([] { return InPlay("PigBullet") > 1; }, 1));
    EXPECT_LT(At(pig).x, x);
    EXPECT_EQ(InPlay("StunStars"), 0);

    pig.Stun();
    Kill(pig);
    const float restingX = At(pig).x;
    // Runs past the two seconds of the stun, whose end must not set a dead pig moving or firing.
    EXPECT_FALSE(pilot.WaitUntil([&] { return At(pig).x != restingX || InPlay("EnemyMachineShot") > 0; }, 2.15f));
}

TEST_F(PigLife, TeleportsChangeTheHeightEachTimeAndReachTheAirOnlyAfterTheRocketLesson) {
    Begin();
    for (const bool taught : {false, true}) {
        WeaponRocketLauncherScript::rocketTapTutorComplete = taught;
        EnemyScript& pig = Place("Dynamic", {4, -0.5f});
        pilot.Wait(2.2f);
        EXPECT_EQ(At(pig).y, -0.5f);
        std::set<int> met;
        for (int i = 0; i < 10; ++i) {
            const int before = pig.ExposedWeaponType;
            // The first teleport falls between 2.2 and 2.5 seconds; after that each wait of 4
            // holds another change.
            pilot.Wait(i == 0 ? 0.3f : 4);
            const float y = At(pig).y;
            EXPECT_NE(pig.ExposedWeaponType, before);
            // Height alone decides: below -1 is underwater, from there to 0 is water, and 0 or
            // more is air.
            EXPECT_EQ(pig.ExposedWeaponType, y < -1  ? Exposure::kUnderwater
                                             : y < 0 ? Exposure::kWater
                                                     : Exposure::kAir);
            met.insert(pig.ExposedWeaponType);
        }
        EXPECT_EQ(met.contains(Exposure::kAir), taught);
    }
}

TEST_F(PigLife, WithNoOtherHeightAllowedATeleportLeavesItWhereItIs) {
    Begin();
    AddTemplates(
        R"(<template name="Diver" extends="Dynamic"><EnemyScript SpawnHeights="-10 -0.9, -0.9 10"/></template>)");
    // The template is added during play, so it needs a pool before it can be placed.
    PoolsManager::CreatePool(engine::Template("Diver"));
    EnemyScript& pig = Place("Diver", {4, -2});
    // Longer than the 2.5 seconds by which the first teleport happens in the test above.
    pilot.Wait(3);
    EXPECT_EQ(At(pig).y, -2);
}

TEST_F(PigLife, APreviewIsStillAndHarmless) {
    Begin();
    Place("Rammer", {4, -0.5f});
    const int before = ShipHp();
    // Close enough to the ship that a live pig would be likely to touch it.
    const engine::Vec2 place = At(Ship()) + engine::Vec2{0, 0.5f};
    for (const char* kind : {"Bomber", "Gull"}) {
        auto* preview = PoolsManager::Spawn<EnemyScript>(kind, place);
        preview->ResetForPreview();
        pilot.Wait(3);
        EXPECT_EQ(At(*preview), place) << kind;
        EXPECT_FALSE(preview->Dead) << kind;
    }
    EXPECT_EQ(ShipHp(), before);
}

}  // namespace
