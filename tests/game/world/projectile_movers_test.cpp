/*
 * Flies cannonballs, torpedoes and rockets at plain objects made by Point and measures where they
 * get to. Ballistic shots start from a bare object through StartMovement, while Launch spawns
 * rockets from a pool. Game time passes only through pilot, so positions are read after a step or
 * a wait.
 */
#include "game/battle/weapon_test.h"
#include "game/shell/pools_manager.h"
#include "game/world/move_enemy_cannonball_script.h"
#include "game/world/move_enemy_torpedo_script.h"
#include "game/world/move_rocket_script.h"

namespace game {
namespace {

using namespace engine;

class ProjectileMovers : public WeaponTest {
protected:
    ProjectileMovers() {
        Hunt({});
        // The repeat yields TestMoveRocketScript and TestMovePigRocketScript, the names that
        // Launch builds from "Test" and the mover.
        AddTemplates(R"(<repeat mover="MoveRocketScript MovePigRocketScript">
            <template name="Test{mover}" tag="PigProjectile" layer="EnemyRocket">
              <Body gravityScale="0"/><Collider circle="0.2"/><MoveRocketScript as="{mover}"/>
            </template></repeat>)");
    }

    static Object& Point(Vec2 at, float angle = 0) {
        Object& point = Object::Create("Point");
        point.SetPosition(at);
        point.SetAngle(angle);
        return point;
    }

    static Object& Launch(const std::string& mover, Vec2 from, Object& target) {
        const Template source("Test" + mover);
        // The pig's rocket is launched twice in one test, and the second launch finds the pool of
        // the first.
        if (!PoolsManager::Item(source.Name())) PoolsManager::CreatePool(source);
        auto& rocket = *PoolsManager::Spawn<MoveRocketScript>(source, from);
        rocket.MaxSpeed = 3;
        rocket.targetTransform = &target;
        rocket.SetRocketWaypoints();
        return rocket.Owner();
    }
};

TEST_F(ProjectileMovers, ACannonballLeavesUpwardAndATorpedoDownwardWhicheverWayTheyFace) {
    // At 45 degrees, a near target counts as 3 away: 3.83 on each axis. At 12 away the forward speed is held at 6.5.
    const struct {
        bool torpedo;
        float angle, targetX;
        // Only the forward part is held: at 12 away the upward 7.6 stays above 6.5.
        Vec2 velocity;
    } cases[] = {{false, 0, 1, {3.83f, 3.83f}},
                 {false, 180, -1, {-3.83f, 3.83f}},
                 {false, 180, -12, {-6.5f, 7.6f}},
                 {true, 180, -4, {-8.99f, -3.27f}}};
    for (auto [torpedo, angle, targetX, velocity] : cases) {
        Object& shot = Point({}, angle);
        MoveBallisticScript& mover = torpedo ? static_cast<MoveBallisticScript&>(shot.Add<MoveEnemyTorpedoScript>())
                                             : shot.Add<MoveEnemyCannonballScript>();
        mover.StartMovement(&Point({targetX, 0}));
        pilot.Step();
        // The shot starts at the origin, so its position after one step is the way it went, and
        // dividing by the frame's length gives the velocity.
        EXPECT_LT(Distance(shot.Position() / pilot::Pilot::kFrame, velocity), 0.2f) << targetX;

        mover.Stop();
        const Vec2 stoppedAt = shot.Position();
        pilot.Step();
        EXPECT_EQ(shot.Position(), stoppedAt);
    }
}

TEST_F(ProjectileMovers, ARocketHomesInAndBlowsUpWhenItsTargetGoes) {
    const struct {
        std::string mover;
        Vec2 from, to;
    } cases[] = {{"MoveRocketScript", {-2, 0}, {4, -1.5f}},
                 {"MovePigRocketScript", {5, -1}, {-2, 1}},
                 {"MovePigRocketScript", {100, 0}, {107, 1}}};
    for (const auto& [mover, from, to] : cases) {
        Object& target = Point(to);
        const Object& rocket = Launch(mover, from, target);
        EXPECT_TRUE(pilot.WaitUntil([&] { return Distance(rocket.Position(), target.Position()) < 0.8f; }, 8)) << mover;
        // The rocket is still up to 0.8 away here, so losing the target is what must end it.
        target.SetActive(false);
        pilot.Wait(0.05f);
        EXPECT_FALSE(rocket.Active()) << mover;
    }
}

TEST_F(ProjectileMovers, AShotDownsAPigsRocketAndFliesOnAsAHit) {
    Object& rocket = Launch("MovePigRocketScript", {1, 1}, Point({-2, 1}));
    // Launch has set a speed of 3; zero keeps the rocket where the shot is aimed.
    rocket.Get<MoveRocketScript>()->MaxSpeed = 0;
    FireAt(Captain(), rocket.Position());
    ASSERT_TRUE(pilot.WaitUntil([&] { return !rocket.Active(); }, 2));
    pilot.Wait(0.3f);
    // The rocket hung at x = 1, so a shot beyond 1.5 was not used up by it.
    EXPECT_GT(Shots().at(0)->Owner().Position().x, 1.5f);
    pilot.Wait(4);
    EXPECT_EQ(Counters().HitsCount, 1);
}

}  // namespace
}  // namespace game
