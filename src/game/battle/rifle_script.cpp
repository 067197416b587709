/*
 * Launches the sniper's bullets, first turning each one to its place in the fan. A shot by hand
 * flies on the physics body's velocity with the mover off, while a shot at a target makes the body
 * kinematic and lets the mover carry it.
 */
#include "game/battle/rifle_script.h"

#include "engine/physics/body.h"
#include "game/world/move_projectile_script.h"
#include "game/world/special_effects_helper.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(RifleScript);

namespace {

/// Turns a bullet to its place in the volley's fan, and gives its mover.
MoveProjectileScript& FanOut(Body& shot, float place) {
    constexpr float kFanDegrees = 5;
    Object& bullet = shot.Owner();
    // Place 0 keeps the angle; -1 and 1 turn the bullet 5 degrees to either side.
    bullet.SetAngle(bullet.Angle() + place * kFanDegrees);
    return *bullet.Get<MoveProjectileScript>();
}

}  // namespace

RifleScript::RifleScript()
    : CatWeaponScript({.sightLineColor = Color::FromRgb(0xffffff),
                       .leadsFastTargets = false,
                       .mission = "Mission_Activate_Sniper"}) {}

void RifleScript::PlayMuzzleEffect() { SpecialEffectsHelper::RifleShot(Owner()); }

void RifleScript::LaunchByHand(Body& shot, float place) {
    FanOut(shot, place).SetEnabled(false);
    // Right() has to be read after FanOut has turned the bullet, or the whole volley would fly one
    // way.
    shot.velocity = shot.Owner().Right() * LaunchSpeed();
}

void RifleScript::LaunchAt(Body& shot, float place, Vec2 /*targetPos*/, float /*time*/) {
    shot.SetKinematic(true);
    MoveProjectileScript& mover = FanOut(shot, place);
    mover.SetEnabled(true);
    mover.ResetSpeed();
}

}  // namespace game
