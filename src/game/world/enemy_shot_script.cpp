/*
 * Runs a pig's projectile from launch to its return to the pool. InitShot picks the side and sets
 * it flying, the first contact with the ship or a pig ends the flight and deals the damage, and a
 * single delayed autoDespawn removes the object. `flying` gates every callback, and
 * haveEnemyShotInScene is one flag shared by all shots but rockets.
 */
#include "game/world/enemy_shot_script.h"

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/state/ids.h"
#include "game/world/health_script.h"
#include "game/world/move_projectile_script.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

constexpr float kTrailLinger = 0.6f;  // seconds

}  // namespace

ENGINE_COMPONENT(EnemyShotScript);

void EnemyShotScript::Describe(engine::Type<EnemyShotScript>& type) {
    type.Field("modifier", &EnemyShotScript::modifier);
    type.Field("lifeTime", &EnemyShotScript::lifeTime);
    type.Field("IsRocket", &EnemyShotScript::IsRocket);
    type.Field("look", &EnemyShotScript::look);
    type.Field("particles", &EnemyShotScript::particles);
    type.Method("autoDespawn", &EnemyShotScript::autoDespawn);
}

MoveProjectileScript* EnemyShotScript::MoveScript() const { return Owner().Get<MoveProjectileScript>(); }

void EnemyShotScript::InitShot(bool isAlly) {
    if (IsRocket) {
        // The side lives in the layer alone: OnTriggerEnter checks tags and never asks who fired.
        Owner().layer = engine::Layer(isAlly ? "PlayerRocket" : "EnemyRocket");
    } else {
        Owner().layer = engine::Layer(isAlly ? "AllyPigShot" : "EnemyPigShot");
        // In case it never comes into view.
        DespawnIn(lifeTime);
    }
    SetFlying(true);
}

void EnemyShotScript::SetFlying(bool value) {
    // Written before the look is hidden, since that may set off OnInvisible, which must already
    // find the flight over.
    flying = value;
    if (!IsRocket) haveEnemyShotInScene = value;
    look->SetActive(value);
    Owner().Get<engine::Body>()->SetSimulated(value);
    if (particles) value ? particles->Play() : particles->Stop();
}

void EnemyShotScript::OnVisible() {
    // After a hit the pending call is the one that waits for the trail, and it must not be
    // cancelled.
    if (flying) Cancel("autoDespawn");
}

void EnemyShotScript::OnInvisible() {
    if (flying && !IsRocket && Running()) DespawnIn(lifeTime);
}

void EnemyShotScript::OnTriggerEnter(engine::Collider& other) {
    const bool hitsShip = other.Tag() == "Player";
    if (!flying || (!hitsShip && other.Tag() != "Pig")) return;

    // Ending the flight before any damage is dealt makes further contacts return at the check
    // above, so one shot hurts one target.
    SetFlying(false);
    if (MoveProjectileScript* mover = MoveScript()) mover->Stop();
    DespawnIn(kTrailLinger);

    PlayHitEffect();
    if (hitsShip && !IsRocket) Singletons::Get<SfxManager>()->PlayShipBulletHit();
    if (auto* health = other.Owner().Get<HealthScript>()) {
        // With critChance 10, the rolls 0 to 10 are critical; with 0, a roll of 0 still is.
        const bool crit = critChance >= engine::Random().Range(0, 100);
        // Every projectile, rockets included, hits as kCannon, so a raised shield stops it.
        health->Damage(Owner().Position(), damage, 0, WeaponId::kCannon, crit, true);
    }
}

void EnemyShotScript::PlayHitEffect() const {
    const engine::Vec2 position = Owner().Position();
    if (modifier == ROCKET_MODIFIER || modifier == BOMB_MODIFIER)
        SpecialEffectsHelper::RocketHitExplosion(position);
    else if (modifier == MACHINEGUN_MODIFIER)
        SpecialEffectsHelper::BulletHitEffect(position);
    else
        SpecialEffectsHelper::HitExplosion(position);
}

void EnemyShotScript::DespawnIn(float seconds) {
    // Only one despawn may be pending, and the latest delay wins: a hit replaces up to `lifeTime`
    // seconds with 0.6.
    Cancel("autoDespawn");
    Call("autoDespawn", seconds);
}

void EnemyShotScript::autoDespawn() { PoolsManager::Despawn(Owner()); }

// Also when the fight ends around it, or the next one would wait for it for ever.
void EnemyShotScript::OnDisable() {
    CancelAll();
    // Only a shot still in flight lowers the flag. One that has hit did so already, and by the
    // time its trail has faded another shot may have raised it again.
    if (std::exchange(flying, false) && !IsRocket) haveEnemyShotInScene = false;
}

}  // namespace game
