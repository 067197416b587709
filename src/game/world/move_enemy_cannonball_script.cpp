/*
 * Measures the horizontal distance to the target, or takes a set one without a target, and
 * launches an overhead arc with some scatter.
 */
#include "game/world/move_enemy_cannonball_script.h"

#include "engine/core/random.h"

namespace game {

ENGINE_COMPONENT(MoveEnemyCannonballScript);

namespace {

constexpr float kBlindDistance = 10;
constexpr float kLeastScatter = -0.3f, kMostScatter = 0.7f;
constexpr float kMinFiringAngle = 5;
constexpr float kMaxForwardSpeed = 6.5f;

}  // namespace

void MoveEnemyCannonballScript::StartMovement(const engine::Object* target) {
    const float distance = target ? std::abs(target->Position().x - Owner().Position().x) : kBlindDistance;
    firingAngle = std::max(firingAngle, kMinFiringAngle);
    // Facing right, a distance of 10 becomes 9.7 to 10.7; facing left, the scatter is mirrored and
    // gives 9.3 to 10.3.
    Launch(distance + Facing() * engine::Random().Range(kLeastScatter, kMostScatter), 1, kMaxForwardSpeed);
}

}  // namespace game
