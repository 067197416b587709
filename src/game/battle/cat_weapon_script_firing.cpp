/*
 * Fires the cat's gun, by hand or at a given point. A shot by hand leaves at once along the
 * barrel. An automatic one first stores its target and extra elevation, then UpdateAutomaticAim
 * turns the gun until `aimTimer` runs out, and the shot goes through OnWeaponAimFinished and
 * MakeShot. Both end in FireVolley, which spawns and arms the projectiles and leaves their
 * velocity to the function it is given.
 */
#include "engine/core/host.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/battle/cat_weapon_script.h"
#include "game/shell/pools_manager.h"
#include "game/world/base_move_script.h"
#include "game/world/player_shot_script.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSpeedPerPixel = 0.02f;

/// An automatic shot takes longer, and leaves steeper, the farther it goes: up to these shares of the screen's width.
constexpr float kShortestFlight = 0.7f, kLongestFlight = 1.8f;  // seconds
constexpr float kLongestFlightRange = 0.8f, kSteepestAimRange = 0.9f;
constexpr float kScreenHeightInPoints = 6.4f;

/// A target faster than this is led by the way it covers during the aim and `kLeadSeconds`.
constexpr float kFastTargetSpeed = 3;
constexpr float kLeadSeconds = 1;
/// Between the points that the projectiles of one automatic volley fly to.
constexpr float kVolleyHeightStep = 2;
/// The tail is taut this long before an automatic shot.
constexpr float kTautSeconds = 0.05f;

// Worked out afresh on each call, so it follows a resized window. An aspect of 2 gives 12.8.
float ScreenWidthInPoints() { return kScreenHeightInPoints * Screen::Aspect(); }

}  // namespace

// The default rubber has a strain of 80 * 80 / 4000 = 1.6, so the speed is 80 * e^1.6 * 0.02, or
// about 7.9 units a second. The sight line uses the same speed.
float CatWeaponScript::LaunchSpeed() const { return rubber.maxTension * std::exp(rubber.Strain()) * kSpeedPerPixel; }

bool CatWeaponScript::Attack() {
    if (!BaseWeaponScript::Attack()) return false;
    FireVolley([this](Body& shot, float place) { LaunchByHand(shot, place); });
    CountUse();
    return true;
}

// Starts an automatic aim if the base class allows the attack. Nothing is fired yet, but the use
// is counted already.
bool CatWeaponScript::Attack(Vec2 targetPos, float aimTime, const BaseMoveScript* moveScript) {
    if (!BaseWeaponScript::Attack(targetPos, aimTime, moveScript)) return false;

    shootPos = targetPos;
    const float targetSpeed = moveScript && !moveScript->IsStopped() ? moveScript->MovementVector().Length() : 0;
    // The lead goes toward smaller x. A target at speed 4 with an aim of 0.5 seconds is led by
    // (0.5 + 1) * 4 = 6 units.
    if (style.leadsFastTargets && targetSpeed > kFastTargetSpeed) shootPos.x -= (aimTime + kLeadSeconds) * targetSpeed;

    // Uses the point after the lead, so a led target also changes how steeply the gun points.
    const float range = std::abs(shootPos.x - Owner().Position().x) / (ScreenWidthInPoints() * kSteepestAimRange);
    additiveAngle = Lerp(style.minElevation, style.maxElevation, range);
    canReturn = false;
    // In real time, like the countdown of `aimTimer`, or slow motion would leave the tail slack
    // when the shot goes.
    TweenTail(kMaxTailLength, aimTime - kTautSeconds).RealTime();
    CountUse();
    return true;
}

void CatWeaponScript::UpdateAutomaticAim() {
    // Recomputed each frame, because the gun moves with the ship while the target point stays put.
    const float angle = rotateElement.AngleToward(shootPos - rotateElement.object->Position()) + additiveAngle;
    SmoothRotate(angle, maxRotationSpeed);
    aimTimer -= Time::RealDelta();
    if (aimTimer > 0) return;
    // SmoothRotate only comes closer to the angle. This sets it exactly, so the barrel is in place
    // before the projectiles take their direction from it.
    rotateElement.object->SetLocalAngle(angle);
    OnWeaponAimFinished();
}

void CatWeaponScript::OnWeaponAimFinished() {
    // Takes the full distance, not just the horizontal part. On a screen 12.8 wide the longest
    // flight belongs to 10.24 units, so a target 5.12 away gets a flight of 1.25 seconds.
    const float range = Distance(shootPos, Owner().Position()) / (ScreenWidthInPoints() * kLongestFlightRange);
    MakeShot(shootPos, Lerp(kShortestFlight, kLongestFlight, range));
    RelaxTail();
}

void CatWeaponScript::MakeShot(Vec2 targetPos, float time) {
    // A reload that began during the aim cancels the shot, and the cat is let back to its rest
    // pose.
    if (IsReloading())
        canReturn = true;  // stunned while aiming
    else
        FireVolley([&](Body& shot, float place) { LaunchAt(shot, place, targetPos, time); });
}

void CatWeaponScript::FireVolley(const std::function<void(Body&, float place)>& launch) {
    // Names the base class on purpose: a plain call would reach the override above, which calls
    // this method again.
    BaseWeaponScript::MakeShot({}, 0);
    PlayMuzzleEffect();
    for (int i = 0; i < multishot; ++i) {
        auto* shot =
            PoolsManager::Spawn<PlayerShotScript>(bulletTemplate, Owner().Position(), {BarrelDirection().Angle()});
        // If the pool gives no projectile its place stays empty, and the others keep theirs.
        if (!shot) continue;
        Arm(*shot);

        Body& body = *shot->Owner().Get<Body>();
        body.SetKinematic(false);
        // Sets the sign instead of flipping it, since a projectile from the pool may still carry
        // the sign of its last use. It must come before the launch, because LaunchAt reckons with
        // the scale.
        body.gravityScale = std::copysign(body.gravityScale, SetUpInBottomSlot ? -1.f : 1.f);
        // Centres the volley: three projectiles get -1, 0 and 1, and two get -0.5 and 0.5.
        launch(body, static_cast<float>(i) - static_cast<float>(multishot - 1) / 2);
    }
}

void CatWeaponScript::Arm(PlayerShotScript& shot) {
    // In a volley each projectile does half the damage, so two together match a single shot and
    // three make one and a half.
    const float share = multishot > 1 ? 0.5f : 1;
    shot.damage = static_cast<float>(Damage) * share;
    shot.extraDamage = static_cast<float>(ExtraDamage) * share;
    // Rolled for each projectile, so one volley can mix critical and ordinary hits.
    shot.crit = CriticalChance >= static_cast<float>(Random().Range(0, 100));
    shot.isBreakThrough = isBreakThrough;
    shot.isStun = isStun;
    shot.Owner().layer = Layer(IsEnemy ? "OpponentShot" : "PlayerShot");
    shot.InitShot(this);
}

void CatWeaponScript::LaunchByHand(Body& shot, float place) {
    // With a spread of 0.1, three projectiles leave at 0.9, 1 and 1.1 of the full speed.
    shot.velocity = BarrelDirection() * LaunchSpeed() * (1 + place * style.speedSpread);
}

void CatWeaponScript::LaunchAt(Body& shot, float place, Vec2 targetPos, float time) {
    const Vec2 way = targetPos + Vec2{0, place * kVolleyHeightStep} - shot.Owner().Position();
    // Solves way = velocity * time + gravity * time² / 2 for the velocity. To cover 6 units on the
    // level in 2 seconds under a downward pull of 10, it gives 3 across and 10 up. `time` must not
    // be zero.
    shot.velocity = way / time - Physics::kGravity * shot.gravityScale * (time / 2);
}

}  // namespace game
