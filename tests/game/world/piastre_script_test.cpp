/*
 * Throws coins out of the pool and follows them through their life: they jump, float at the
 * surface, and then either sink or fly to the ship when touched. CoinsOut tells how many have not
 * yet returned to the pool, and Counters tells how many were thrown and picked up. The duel is
 * held before its first shot throughout.
 */
#include "game/world/piastre_script.h"

#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "game/battle/battle_test.h"
#include "game/shell/pools_manager.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec2;

// The height at which coins float. It also serves as the middle one of the lanes they are thrown
// from.
constexpr float kSurface = -0.5f;

/// A duel that waits for its first shot, so that the only coins are the test's.
class Coins : public BattleTest {
protected:
    Coins() {
        Play("fight league");
        Await([] { return Ship().ShootToStart; });
    }

    // Spawning alone is not enough: Reset starts the coin's life anew, which matters because the
    // pool hands used coins out again.
    static Object& Throw(Vec2 from, bool fromBoss = false) {
        auto& coin = *PoolsManager::Spawn<PiastreScript>("PiastreCoin", from);
        coin.Reset(fromBoss);
        return coin.Owner();
    }
    static Vec2 OnScreen(const Object& coin) { return engine::Camera::Main()->WorldToScreen(coin.Position()); }
    static int CoinsOut() { return PoolsManager::Item("PiastreCoin")->spawnedCount(); }
};

TEST_F(Coins, JumpFromAnyLaneFloatWithinReachAndSinkIfLeft) {
    // One lane above the surface, one at it and one below, so a coin may have to fall or to rise
    // to where it floats.
    for (float lane : {2.6f, kSurface, -2.6f}) {
        SCOPED_TRACE(lane);
        const Object& coin = Throw({3, lane});
        Play("wait 0.25");
        EXPECT_GT(coin.Position().y, lane + 0.4f);
        // The coin still floats after 6.75 s and is more than 1 below the surface after 9.75 s.
        Play("wait 6.5");
        EXPECT_NEAR(coin.Position().y, kSurface, 0.1f);
        Play("wait 3");
        EXPECT_LT(coin.Position().y, kSurface - 1);
        // Each round ends with no coin out, so the next starts from an empty sea.
        Await([] { return CoinsOut() == 0; }, 8);
    }
    EXPECT_EQ(Counters().CoinsSpawned, 3);
    EXPECT_EQ(Counters().CoinsPickup, 0);
}

TEST_F(Coins, EvenTheHardestThrowStaysInView) {
    const float edge = engine::Camera::Main()->View().max.x;
    std::vector<Object*> coins;
    for (int i = 0; i < 12; ++i) coins.push_back(&Throw({edge - 1.5f, 1}, true));
    Play("wait 5");
    for (const Object* coin : coins) EXPECT_LT(coin->Position().x, edge);
}

TEST_F(Coins, TwoFingersCollectTwoWhichFlyToTheShip) {
    const Object &left = Throw({0, 0}), &right = Throw({4, 0});
    Play("wait 3");
    using Kind = engine::InputEvent::Kind;
    // The first finger is never lifted: the second touch comes while it is still down, and both
    // must count.
    engine::Input::Get().Push({.kind = Kind::FingerDown, .finger = 1, .position = OnScreen(left)});
    pilot.Press(OnScreen(right));
    // Pickups are counted at the touch, before the coins reach the ship. The same 2 at the end
    // shows that arriving does not count them again.
    EXPECT_EQ(Counters().CoinsPickup, 2);

    // After 0.47 s the coin is close to the ship, and by 0.57 s both are back in the pool.
    Play("wait 0.47");
    EXPECT_LT((left.Position() - Ship().GetEndPositionForPiastrePickup()).Length(), 0.6f);
    Play("wait 0.1");
    EXPECT_EQ(CoinsOut(), 0);
    EXPECT_EQ(Counters().CoinsPickup, 2);
}

TEST_F(Coins, ACoinThatWasCollectedHasAWholeSecondLife) {
    Object* coin = &Throw({2, 0});
    Play("wait 4");
    pilot.Tap(OnScreen(*coin));
    Await([] { return CoinsOut() == 0; });
    // Throws until the pool hands out the very coin that was collected, and puts each other one
    // back on the way.
    for (Object* next = &Throw({2, 0}); next != coin; next = &Throw({2, 0})) PoolsManager::Despawn(*next);

    // If the 4 s of the first life still counted, the coin would now be 10.5 s old and sunk.
    Play("wait 6.5");
    ASSERT_TRUE(coin->Active());
    EXPECT_NEAR(coin->Position().y, kSurface, 0.1f);
    pilot.Tap(OnScreen(*coin));
    EXPECT_EQ(Counters().CoinsPickup, 2);
}

TEST_F(Coins, CannotBeTakenInAPause) {
    const Object& coin = Throw({2, 0});
    SpecialEffectsHelper::SlowMotion(0);
    pilot.Tap(OnScreen(coin));
    EXPECT_EQ(Counters().CoinsPickup, 0);
}

}  // namespace
}  // namespace game
