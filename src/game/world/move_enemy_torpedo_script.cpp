#include "game/world/move_enemy_torpedo_script.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(MoveEnemyTorpedoScript);

namespace {

constexpr Vec2 kBlindWay{5, 1.5f};
constexpr float kOvershoot = 2;
/// Added to the angle by which the tube points down.
constexpr float kExtraDive = 20;
constexpr float kMinFiringAngle = 10;

}  // namespace

void MoveEnemyTorpedoScript::StartMovement(const Object* target) {
    const Vec2 way = target ? target->Position() - Owner().Position() : kBlindWay;
    // A tube that faces right runs shallow, even when it dips and its angle reads close to 360.
    firingAngle = std::max(Facing() < 0 ? Owner().Angle() - 180 + kExtraDive : 0, kMinFiringAngle);
    Launch(std::abs(way.x) + kOvershoot - way.y, -1, std::numeric_limits<float>::max());
}

}  // namespace game
