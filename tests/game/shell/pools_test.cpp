/*
 * Tests the pools that lend out ready-made objects by template name and take them back. The
 * fixture sets up three pools with different rules: fixed in size, growing, and one whose idle
 * instances are moved away rather than switched off. Tests spawn and despawn through static calls,
 * then look at the instances and the pool's counts.
 */
#include "engine/audio/audio_source.h"
#include "game/game_test.h"
#include "game/shell/pools_manager.h"
#include "support/expected_errors.h"

namespace game {
namespace {

class Pools : public GameTest {
protected:
    Pools() {
        AddTemplates("<template name='Crate' scale='2'/><template name='Keg'/><template name='Kite'/>");
        AddScene(R"(<PoolsManager name="Pools"><PoolList>
                      <pool template="Crate" size="2" allowGrowth="false"/>
                      <pool template="Keg"/>
                      <pool template="Kite" size="1" mode="Move"/>
                    </PoolList></PoolsManager>)");
    }
};

TEST_F(Pools, AFixedPoolRunsDryAndHandsOutTheLongestIdleFirst) {
    engine::Object *first = PoolsManager::Spawn("Crate", {3, 1}), *second = PoolsManager::Spawn("Crate");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->Active() && !first->Parent());
    // The template's scale survives the spawn at a given position: 1 × 2 + 3 = 5 across, and 0 + 1
    // = 1 up.
    EXPECT_EQ(first->ToWorld({1, 0}), (engine::Vec2{5, 1}));
    EXPECT_FALSE(PoolsManager::Spawn("Crate"));

    // The second crate is put back twice but must count once, so 2 are left, not 3. It was also
    // put back before the first, so it has been idle longest and is next out.
    for (engine::Object* crate : {second, second, first}) PoolsManager::Despawn(*crate);
    EXPECT_FALSE(second->Active());
    EXPECT_EQ(PoolsManager::Item("Crate")->leftCount(), 2);
    EXPECT_EQ(PoolsManager::Spawn("Crate"), second);
}

TEST_F(Pools, AGrowingPoolGetsPastADestroyedInstance) {
    engine::Object* keg = PoolsManager::Spawn("Keg");
    PoolsManager::Despawn(*keg);
    // The idle instance is destroyed behind the pool's back, and the step lets that take effect.
    // The pool must drop it and make another, which keeps the total at 1.
    keg->Destroy();
    pilot.Step();
    EXPECT_TRUE(PoolsManager::Spawn("Keg"));
    EXPECT_EQ(PoolsManager::Item("Keg")->totalCount(), 1);

    const ExpectedErrors errors;
    EXPECT_FALSE(PoolsManager::Spawn("Kraken"));
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(Pools, ADelayedDespawnCountsRealTimeAndASceneSwitchTakesEverythingBack) {
    engine::Time::SetScale(0);
    engine::Object *keg = PoolsManager::Spawn("Keg"), *kite = PoolsManager::Spawn("Kite");
    PoolsManager::DespawnWithDelay(*keg, 0.5f);
    // Game time stands still, so only real time can bring the despawn: at 0.4 s the keg is still
    // out, at 0.5 s it is gone.
    pilot.Wait(0.4f);
    EXPECT_TRUE(keg->Active());
    pilot.Wait(0.1f);
    EXPECT_FALSE(keg->Active());

    PoolsManager::DestroySelf();
    // The Move pool takes its kite back by position alone, so it stays active far off at (-100,
    // -100).
    EXPECT_TRUE(kite->Active());
    EXPECT_EQ(kite->Position(), (engine::Vec2{-100, -100}));
}

// Buoys stay switched on while idle, so only the pool's handling can quiet them.
TEST_F(Pools, AHandledSoundStartsWithItsInstanceAndStopsWhenItIsPutBack) {
    AddTemplates(R"(<template name="Bell"><AudioSource sound="click" loop="true"/></template>
                    <template name="Gong"><AudioSource sound="click" loop="true"/></template>)");
    AddScene(R"(<PoolsManager name="MorePools"><PoolList>
                  <pool template="Bell" mode="Move" audioSourceHandling="playOnSpawn stopOnDespawn"/>
                  <pool template="Gong" mode="Move" audioSourceHandling="playOnSpawn"/>
                </PoolList></PoolsManager>)");
    // Both sounds loop and would not end by themselves, so silence after the despawn can come only
    // from stopOnDespawn.
    for (const auto& [name, stops] : {std::pair{"Bell", true}, {"Gong", false}}) {
        engine::Object& buoy = *PoolsManager::Spawn(name);
        const engine::AudioSource& sound = *buoy.Get<engine::AudioSource>();
        EXPECT_TRUE(sound.IsPlaying()) << name;
        PoolsManager::Despawn(buoy);
        EXPECT_TRUE(buoy.Active());
        EXPECT_EQ(sound.IsPlaying(), !stops) << name;
    }
}

}  // namespace
}  // namespace game
