/*
 * Runs a coin from the throw to its return to the pool. `Throw` spawns it and `Reset` clears its
 * last life; then it floats until `StartDrowning`, or until a touch leads through `Collect` to
 * `FlyToShip`. `moveToInterfaceTimer` tells `OnUpdate` whether the coin is in flight. The end
 * comes through `DespawnSelf`, after a fade or after too long off screen.
 */
#include "game/world/piastre_script.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/input.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/modes/level_complete_menu.h"
#include "game/shell/esc_handler.h"
#include "game/shell/pools_manager.h"
#include "game/shell/singletons.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

using engine::Random;
using engine::Vec2;

// Seconds
constexpr float kTimeAfloat = 7;
constexpr float kTimeOffScreen = 5;
constexpr float kMoveToInterfaceTime = 0.5f;
constexpr float kFadeTime = 0.1f;

Vec2 RollJumpForce(bool isFromBoss) {
    constexpr float kMostBossBoost = 2.5f;
    Vec2 force;
    force.x = Random().Range(8.f, 12.f);
    // Size and direction are rolled apart, so the sideways force is at least 8 either way and no
    // coin jumps straight up. A boss can raise the force to 30 sideways and 95 upwards.
    if (Random().Range(0, 100) % 2 == 0) force.x = -force.x;
    force.y = Random().Range(25.f, 38.f);
    if (isFromBoss) {
        force.x *= Random().Range(1.f, kMostBossBoost);
        force.y *= Random().Range(1.f, kMostBossBoost);
    }
    return force;
}

}  // namespace

ENGINE_COMPONENT(PiastreScript);

void PiastreScript::Describe(engine::Type<PiastreScript>& type) {
    type.Field("touchMask", &PiastreScript::touchMask);
    type.Field("waterLine", &PiastreScript::waterLine);
    type.Method("StartDrowning", &PiastreScript::StartDrowning);
    type.Method("DespawnSelf", &PiastreScript::DespawnSelf);
}

void PiastreScript::OnCreate() {
    mAnimator = Owner().Get<engine::Animator>();
    mCollider = Owner().Get<engine::Collider>();
    mRigidbody2D = Owner().Get<engine::Body>();
    trail = Owner().Get<engine::TrailRenderer>();
}

void PiastreScript::Throw(Vec2 position, bool isFromBoss) {
    auto* coin = PoolsManager::Spawn<PiastreScript>("PiastreCoin", position);
    if (!coin) return;
    coin->Owner().SetParent(SpecialEffectsHelper::groundContainer);
    coin->Reset(isFromBoss);
}

void PiastreScript::Reset(bool isFromBoss) {
    CancelAll();  // whatever its last life left pending
    moveToInterfaceTimer = 0;
    buoyant = true;
    fading = false;
    trail->emitting = false;
    mCollider->SetEnabled(true);
    mCollider->solid = true;
    mAnimator->SetBool("invisible", false);
    mAnimator->SetBool("almost_disappear", false);
    mRigidbody2D->SetKinematic(false);
    // A coin that sank before still has weak gravity and no drag; this sets both to suit its new
    // position.
    Float();

    mRigidbody2D->AddForce(RollJumpForce(isFromBoss));
    // The coin is reported when thrown, whether or not it is picked up later.
    Singletons::Get<SpecialEffectsHelper>()->EscHandler()->lvlComplete->SpawnCoin();
    Call("StartDrowning", kTimeAfloat);
}

void PiastreScript::StartDrowning() {
    constexpr float kSinkingGravity = 0.05f;
    // Were this left true, `Float` would overwrite the sinking gravity in the next update.
    buoyant = false;
    mCollider->solid = false;
    mRigidbody2D->gravityScale = kSinkingGravity;
    mRigidbody2D->drag = 0;
    mAnimator->SetBool("almost_disappear", true);
}

void PiastreScript::SetInvisible() {
    // `FlyToShip` calls this every frame near the end of the flight, and the guard keeps the fade
    // from being scheduled again each time.
    if (std::exchange(fading, true)) return;
    mCollider->SetEnabled(false);
    mAnimator->SetBool("invisible", true);
    Call("DespawnSelf", kFadeTime);
}

void PiastreScript::DespawnSelf() { PoolsManager::Despawn(Owner()); }

void PiastreScript::OnUpdate() {
    if (moveToInterfaceTimer > 0) return FlyToShip();
    if (buoyant) Float();

    // While the game stands still, touches belong to the menu that stopped it.
    if (engine::Time::Scale() == 0) return;
    for (const engine::Touch& touch : engine::Input::Touches()) checkTouch(touch.position);
}

void PiastreScript::OnVisible() {
    // The fade and the wait off screen share one timer name. Coming back into view calls off the
    // wait, but must not call off a fade, or the invisible coin would stay.
    if (!fading) Cancel("DespawnSelf");
}

void PiastreScript::OnInvisible() { Call("DespawnSelf", kTimeOffScreen); }

// Buoyancy rather than a solid surface, so that the coin of a diving pig comes up within reach too.
void PiastreScript::Float() {
    constexpr float kHeight = 0.3f;
    constexpr float kLift = 1.8f;  // times its weight, when wholly under
    constexpr float kWaterDrag = 4.5f;
    // The value is 0.5 at the water line and reaches 0 or 1 at 0.15 above or below it. Half under,
    // gravity is 0.1 and drag 2.25; wholly under, gravity is -0.8 and lifts the coin. The forces
    // balance at about 0.56, just below the line.
    const float submerged = std::clamp((waterLine - Owner().Position().y) / kHeight + 0.5f, 0.f, 1.f);
    mRigidbody2D->gravityScale = 1 - kLift * submerged;
    mRigidbody2D->drag = kWaterDrag * submerged;
}

void PiastreScript::checkTouch(Vec2 screenPosition) {
    const Vec2 point = engine::Camera::Main()->ScreenToWorld(screenPosition);
    // The point must hit this coin's own collider, as every floating coin checks the same touches.
    if (engine::Physics::OverlapPoint(point, touchMask) == mCollider.Get()) Collect();
}

void PiastreScript::Collect() {
    PlayerScript& ship = *SpecialEffectsHelper::generator->Player;
    // With its collider off and its body kinematic, the coin can't be hit by another touch, and
    // physics forces no longer disturb the flight.
    mCollider->SetEnabled(false);
    mRigidbody2D->SetKinematic(true);
    Owner().SetParent(nullptr);
    trail->emitting = true;
    ship.PiastrePickUp();

    startPos = Owner().Position();
    // The goal is read once, so the coin flies to where it was at pick-up.
    interfaceCoinPosition = ship.GetEndPositionForPiastrePickup();
    moveToInterfaceTimer = kMoveToInterfaceTime;
}

void PiastreScript::FlyToShip() {
    moveToInterfaceTimer -= engine::Time::Delta();
    // The fade starts with 0.1 of the 0.5 seconds left, so the coin goes back to the pool at about
    // the time it arrives.
    if (moveToInterfaceTimer <= kFadeTime) SetInvisible();
    // With 0.25 seconds left, the coin is halfway.
    Owner().SetPosition(Lerp(startPos, interfaceCoinPosition, 1 - moveToInterfaceTimer / kMoveToInterfaceTime));
}

}  // namespace game
