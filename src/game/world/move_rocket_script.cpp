/*
 * Steers a rocket in physics steps. `SetRocketWaypoints` hands a path to `Follow`, which allows
 * `OnPhysicsStep` to push the body from point to point and then at the target. `Explode` ends the
 * flight and returns the rocket to its pool.
 */
#include "game/world/move_rocket_script.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/shell/pools_manager.h"
#include "game/world/shot_trail.h"
#include "game/world/special_effects_helper.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(MoveRocketScript);

namespace {

constexpr float kSquaredWaypointReach = 0.5f;
constexpr Vec2 kClimb{1, 1.5f};

}  // namespace

void MoveRocketScript::Describe(Type<MoveRocketScript>& type) {
    type.Field("deflection", &MoveRocketScript::deflection);
    type.Field("rotationSpeed", &MoveRocketScript::rotationSpeed);
}

void MoveRocketScript::OnCreate() { rocketRigid = Owner().Get<Body>(); }

void MoveRocketScript::SetRocketWaypoints() {
    if (!smokeTrail) smokeTrail = AttachTrail("RocketSmokeTrail", Owner());
    Follow({Owner().Position() + kClimb});
}

void MoveRocketScript::Follow(std::vector<Vec2> waypoints) {
    trajectoryPoints = std::move(waypoints);
    currrentWayPointIdx = 0;
    canMove = true;
}

void MoveRocketScript::OnPhysicsStep() {
    if (!canMove) return;
    if (!targetTransform || !targetTransform->Active()) return Explode();

    // With every waypoint passed, or none given, the index equals the size and the rocket homes in
    // on the target's present position.
    const bool lastLeg = currrentWayPointIdx == trajectoryPoints.size();
    const Vec2 waypoint =
        lastLeg ? targetTransform->Position() - Vec2{deflection, 0} : trajectoryPoints[currrentWayPointIdx];
    const Vec2 way = waypoint - Owner().Position();
    Owner().SetAngle(LerpAngle(Owner().Angle(), way.Angle(), rotationSpeed * Time::PhysicsStep()));
    // The push is the wanted velocity minus the present one, so it fades to nothing on course at
    // full speed. At `MaxSpeed` 8, flying right with the waypoint straight above, it is (-8, 8).
    rocketRigid->AddForce(way.Normalized() * MaxSpeed - rocketRigid->velocity);
    // The limit is a squared length, so a waypoint counts as reached from about 0.71 units away.
    if (!lastLeg && way.SquaredLength() <= kSquaredWaypointReach) ++currrentWayPointIdx;
}

void MoveRocketScript::Explode() {
    SpecialEffectsHelper::RocketHitExplosion(Owner().Position());
    // The trail is let go before the rocket it is attached to returns to the pool.
    ReleaseTrail(smokeTrail);
    PoolsManager::Despawn(Owner());
}

}  // namespace game
