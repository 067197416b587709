/*
 * Takes a shot from arming to its return to the pool. InitShot resets the state of the flight,
 * OnTriggerEnter passes contacts with targets to Hit, and the weapon kind then decides whether the
 * shot detonates, ends or pierces on. End stops and hides it at once, and a delayed DespawnSelf
 * gives it back after its trails have had time to fade. The flags spent and shotRemovedCalled keep
 * those late steps from reviving the shot or reporting it twice.
 */
#include "game/world/player_shot_script.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "game/battle/base_weapon_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/state/constants.h"
#include "game/world/base_move_script.h"
#include "game/world/boss_script.h"
#include "game/world/health_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/shot_trail.h"
#include "game/world/special_effects_helper.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(PlayerShotScript);

namespace {

constexpr int kBreakThroughHits = 3;
constexpr size_t kMaxSplashTargets = 20;
/// Lets a bomb fall clear of the pig that dropped it.
constexpr float kBombFuseSeconds = 0.2f;
constexpr float kLingerSeconds = 0.6f, kBreakThroughLingerSeconds = 0.4f;
constexpr Color kCritTint{1, 0, 0};

}  // namespace

void PlayerShotScript::Describe(Type<PlayerShotScript>& type) {
    using Self = PlayerShotScript;
    type.Field("weapon", &Self::weapon);
    type.Field("damage", &Self::damage);
    type.Field("lifeTime", &Self::lifeTime);
    type.Field("isPlayerRocket", &Self::isPlayerRocket);
    type.Field("IsMoveScriptInParent", &Self::IsMoveScriptInParent);
    type.Field("facesItsFlight", &Self::facesItsFlight);
    type.Field("splashDmgLayerEnemy", &Self::splashDmgLayerEnemy);
    type.Field("splashDmgLayerAlly", &Self::splashDmgLayerAlly);
    type.Field("trail", &Self::trail);
    type.Field("particle", &Self::particle);
    type.Method("DespawnSelf", &Self::DespawnSelf);
    type.Method("EnableColliderWithDelay", &Self::EnableColliderWithDelay);
}

void PlayerShotScript::OnCreate() {
    for (Sprite* sprite : Root().GetAllInChildren<Sprite>(Include::Inactive)) projectileSprites.emplace_back(sprite);
    moveScript = Root().Get<BaseMoveScript>();
    rigidBody = Root().Get<Body>();
    // The collider is looked up on this object even when the mover, body and sprites are on the
    // parent.
    mCollider = Owner().Get<Collider>();
}

void PlayerShotScript::InitShot(BaseWeaponScript* wep) {
    weaponScript = wep;
    spent = shotRemovedCalled = false;
    breakThroughCount = kBreakThroughHits;
    if (rigidBody) rigidBody->SetSimulated(true);
    mCollider->SetEnabled(wep != nullptr);
    if (!wep) Call("EnableColliderWithDelay", kBombFuseSeconds);

    if (isBreakThrough && !IsTesla()) breakThroughTrail = AttachTrail("BreakThroughTrail", Owner());
    if (isStun && !IsTesla()) stunTrail = AttachTrail("StunTrail", Owner());
    SetTrailsOn(true);
    SetSpritesShown(true);
    // The colour is written for plain shots too, since a pooled object may still wear the red of
    // an earlier critical one.
    for (const auto& sprite : projectileSprites) sprite->color = crit ? kCritTint : Color{};

    // One that is fired out of view may never come in.
    if (!inView && !isPlayerRocket) DespawnIn(lifeTime);
}

// A shot that ended during the fuse must stay without contacts when this late call arrives.
void PlayerShotScript::EnableColliderWithDelay() { mCollider->SetEnabled(!spent); }

void PlayerShotScript::OnUpdate() {
    if (facesItsFlight && !spent) Root().SetAngle(rigidBody->velocity.Angle());
}

void PlayerShotScript::OnTriggerEnter(Collider& other) {
    // End switches the collider off, so a contact that is still delivered afterwards stops here
    // and does no second damage.
    if (isPlayerRocket || !mCollider->Enabled()) return;
    const bool isTarget = other.Tag() == "Pig" || other.Tag() == "Player";
    const bool isProjectile = other.Tag() == "PigProjectile" || other.Tag() == "PlayerProjectile";
    // Meeting another projectile counts as a hit for the weapon, yet it neither does damage nor
    // ends the shot.
    if (weaponScript && (isTarget || isProjectile)) weaponScript->SetShotFromRoundHit(true);
    if (isTarget) Hit(other);
}

void PlayerShotScript::Hit(Collider& target) {
    PlayHitSfx();
    if (target.Tag() == "Player") Singletons::Get<SfxManager>()->PlayShipBulletHit();

    // A bomb looks up the hierarchy for health, while other shots ask just the object they
    // touched.
    HealthScript* health = IsBomb() ? target.Owner().GetInParents<HealthScript>() : target.Owner().Get<HealthScript>();
    if (health) {
        health->Damage(Owner().Position(), damage, extraDamage, weapon, crit, true);
        if (isStun && health->MortalObj()) health->MortalObj()->Stun();
    }

    // A piercing Tesla shot fits none of these branches, so it flies on with its damage unchanged.
    if (IsBomb()) {
        DetonateBomb(health);
    } else if (!isBreakThrough) {
        End(kLingerSeconds);
        ReportRemoved();
    } else if (!IsTesla()) {
        DecreaseBreakThroughCount();
    }
}

void PlayerShotScript::PlayHitSfx() const {
    const Vec2 position = Owner().Position();
    switch (weapon) {
        case WeaponId::kTorpedo: return SpecialEffectsHelper::TorpedoHitExplosion(position);
        case WeaponId::kHarpoon: return SpecialEffectsHelper::HarpoonHitExplosion(position);
        case WeaponId::kRifle: return SpecialEffectsHelper::SniperHitExplosion(position);
        case WeaponId::kCannon: return SpecialEffectsHelper::CannonHitExplosion(position);
        default: return;
    }
}

// Hit has already dealt its damage, so the halving starts with the second target. A shot of 8
// deals 8, 4 and 4, and ends on the third hit. The weapon is told later, by DespawnSelf.
void PlayerShotScript::DecreaseBreakThroughCount() {
    if (breakThroughCount == kBreakThroughHits) damage /= 2;
    if (--breakThroughCount == 0) End(kBreakThroughLingerSeconds);
}

void PlayerShotScript::DetonateBomb(const HealthScript* directHitHp) {
    if (spent) return;
    End(kLingerSeconds);
    // Marks the report as made, so the DespawnSelf that follows does not call the weapon for a
    // detonated bomb.
    shotRemovedCalled = true;
    SpecialEffectsHelper::RocketHitExplosion(Owner().Position());
    Splash(directHitHp);
    if (!PigPatternScript::IsInBossFight) return;
    if (BossScript* boss = SpecialEffectsHelper::generator->CurrentBoss) boss->CancelRush();
}

void PlayerShotScript::Splash(const HealthScript* directHitHp) const {
    const LayerMask layers = Owner().layer == Layer("PlayerMine") ? splashDmgLayerEnemy : splashDmgLayerAlly;
    std::vector<Collider*> near = Physics::OverlapCircle(Owner().Position(), Constants::BombSplashRadius, layers);
    // The cap is applied before the checks below, so colliders that they skip take up places too.
    near.resize(std::min(near.size(), kMaxSplashTargets));

    for (const Collider* collider : near) {
        if (!collider->Enabled() || collider->Tag() != "Pig" || collider->Owner().name == "shield") continue;
        auto* health = collider->Owner().GetInParents<HealthScript>();
        // The pig that was hit directly has had the full damage in Hit, and gets no splash on top.
        if (!health || health->isBoss || health == directHitHp) continue;
        health->Damage(health->Owner().Position(), damage * Constants::BombSplashDmgMult, 0, weapon, false, true);
    }
}

void PlayerShotScript::End(float linger) {
    spent = true;
    mCollider->SetEnabled(false);
    if (moveScript) moveScript->Stop();
    if (rigidBody) rigidBody->SetSimulated(false);
    SetSpritesShown(false);
    SetTrailsOn(false);
    ReleaseTrail(breakThroughTrail);
    ReleaseTrail(stunTrail);
    DespawnIn(linger);
}

void PlayerShotScript::OnVisible() {
    inView = true;
    // A spent shot must keep its pending despawn. Cancelling it would leave a hidden object that
    // never returns to the pool.
    if (spent) return;
    Cancel("DespawnSelf");
    SetTrailsOn(true);
}

void PlayerShotScript::OnInvisible() {
    inView = false;
    // An object that is switched off may also count as leaving the view, and must not order a
    // despawn then.
    if (spent || !Owner().Active()) return;
    SetTrailsOn(false);
    if (isPlayerRocket) return;
    if (weapon != WeaponId::kPigMine || MineMayComeBack()) return DespawnIn(lifeTime);
    // A mine that cannot return is reported at once, so the weapon need not wait out lifeTime.
    DespawnIn(kLingerSeconds);
    ReportRemoved();
}

// In a view from x = 0 to x = 20 the limit is 19.5, and a mine at or beyond it is given up. Left
// of it, a mine from the bottom slot may return from y = 0 or below, one from another slot from y
// = 0 or above. Without a weapon the answer is no.
bool PlayerShotScript::MineMayComeBack() const {
    constexpr float kRightEdge = 0.975f;  // of the view's width
    const Vec2 position = Owner().Position();
    if (!weaponScript || position.x >= Camera::Main()->View().At({kRightEdge, 0}).x) return false;
    return weaponScript->SetUpInBottomSlot ? position.y <= 0 : position.y >= 0;
}

// Cancelling first leaves one pending despawn, timed by the latest call: a shot waiting out 3
// seconds that then hits something goes after 0.6.
void PlayerShotScript::DespawnIn(float seconds) {
    Cancel("DespawnSelf");
    Call("DespawnSelf", seconds);
}

void PlayerShotScript::DespawnSelf() {
    mCollider->SetEnabled(false);
    ReleaseTrail(breakThroughTrail);
    ReleaseTrail(stunTrail);
    SetTrailsOn(false);
    ReportRemoved();
    PoolsManager::Despawn(Root());
    // Undoes the hiding in End, so that the object next leaves the pool with its sprites enabled.
    SetSpritesShown(true);
}

void PlayerShotScript::ReportRemoved() {
    // Hit may report at once and DespawnSelf calls again after the linger; the exchange lets just
    // the first through.
    if (IsTesla() || std::exchange(shotRemovedCalled, true)) return;
    if (weaponScript) weaponScript->ShotFromRoundDespawned();
}

void PlayerShotScript::SetTrailsOn(bool on) {
    // A piercing shot has a trail of its own.
    const bool shown = on && !isBreakThrough;
    // The flag serves as the index: false is 0, the plain trail, and true is 1, the critical one.
    if (!trail.empty()) trail.at(crit)->emitting = shown;
    if (!particle.empty()) shown ? particle.at(crit)->Play() : particle.at(crit)->Stop();
}

void PlayerShotScript::SetSpritesShown(bool shown) {
    for (const auto& sprite : projectileSprites) sprite->SetEnabled(shown);
}

}  // namespace game
