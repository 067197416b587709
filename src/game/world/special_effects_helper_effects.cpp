/*
 * Spawns the effects of shots, hits, crashes and splashes, with their sounds and camera shakes.
 * Most of the methods only choose the arguments for Impact, which places the effect, then plays
 * the sound, then shakes the camera, and leaves out a sound or a shake that it was not given.
 * Shots go to SpawnEffect directly, as they need a rotation or a parent. Thunder uses neither: it
 * takes turns through the objects in ThunderStrikeParticles.
 */
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/world/camera_shake.h"
#include "game/world/return_particle_sys_to_pool.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec2;

struct Jolt {
    float intensity, decay;
};

constexpr Jolt kLight{0.25f, 0.8f};
constexpr Jolt kMedium{0.4f, 1.2f};
constexpr Jolt kHeavy{0, 0};  // the camera's own default
constexpr auto kSilent = nullptr;

// A null sound is skipped, and so is an absent jolt. That differs from kHeavy, whose zeros still
// reach DoShake. A sound needs sfxManager to be set, and a jolt needs CameraShaker.
void Impact(Vec2 position, std::string_view effect, void (SfxManager::*sound)(), std::optional<Jolt> jolt = {}) {
    SpecialEffectsHelper::SpawnEffect(effect, position);
    if (sound) (*SpecialEffectsHelper::sfxManager.*sound)();
    if (jolt) SpecialEffectsHelper::CameraShaker->DoShake(jolt->intensity, jolt->decay);
}

}  // namespace

Object* SpecialEffectsHelper::SpawnEffect(std::string_view name, Vec2 position, engine::Rotation rotation) {
    Object* effect = PoolsManager::Spawn(name, position, rotation);
    // The pool may return null, which callers get back as it is. Every effect spawned here must
    // carry ReturnParticleSysToPool, since its result is used unchecked.
    if (effect) effect->Get<ReturnParticleSysToPool>()->InitEffect();
    return effect;
}

void SpecialEffectsHelper::CannonEffect(Vec2 position, bool isEnemy) {
    SpawnEffect("CannonShotEffect", position, {0, isEnemy});
}

void SpecialEffectsHelper::RifleShot(const Object& parent) {
    // An opponent's ship is mirrored by its scale, which a rotation does not show.
    SpawnEffect("SniperShotEffect", parent.Position(), {parent.WorldMatrix().xAxis.Angle()});
}

void SpecialEffectsHelper::EnemyShotEffect(Vec2 position, Object& parent) {
    Object* effect = SpawnEffect("EnemyShotEffect", position, parent.WorldRotation());
    if (!effect) return;
    effect->SetLocalScale(1);  // its last gun may have grown or shrunk while carrying it
    // From here on the flash moves with the gun that fired it.
    effect->SetParent(&parent);
}

void SpecialEffectsHelper::RocketHitExplosion(Vec2 position) {
    Impact(position, "RocketGroundHitEffect", &SfxManager::PlayRocketHitAudio, kHeavy);
}

void SpecialEffectsHelper::TorpedoHitExplosion(Vec2 position) {
    Impact(position, "TorpedoExposion", &SfxManager::PlayTorpedoHitAudio, kHeavy);
}

void SpecialEffectsHelper::CannonHitExplosion(Vec2 position) {
    Impact(position, "CannonHit", &SfxManager::PlayCannonHitAudio, kHeavy);
}

void SpecialEffectsHelper::SniperHitExplosion(Vec2 position) {
    Impact(position, "SniperHit", &SfxManager::PlaySniperHitAudio, kLight);
}

void SpecialEffectsHelper::HarpoonHitExplosion(Vec2 position) {
    Impact(position, "HarpoonHit", &SfxManager::PlayHarpoonHitAudio, kMedium);
}

void SpecialEffectsHelper::HitExplosion(Vec2 position) { Impact(position, "HitEffect", kSilent, kLight); }

// Shares its sound with RocketHitExplosion but shows a different effect.
void SpecialEffectsHelper::HitExplosionBig(Vec2 position) {
    Impact(position, "RocketHitEffect", &SfxManager::PlayRocketHitAudio, kHeavy);
}

void SpecialEffectsHelper::BulletHitEffect(Vec2 position) { Impact(position, "BulletHitEffect", kSilent, kLight); }

void SpecialEffectsHelper::BossBarrelHitEffect(Vec2 position) {
    Impact(position, "BarrelBoom", &SfxManager::PlayRandomWaterSplash);
}

void SpecialEffectsHelper::BarellExplosion(Vec2 position) { Impact(position, "BarellExplosion", kSilent); }

void SpecialEffectsHelper::CrashHit(Vec2 position) { Impact(position, "CrashEffect", kSilent, kHeavy); }

void SpecialEffectsHelper::PlayWaterSplashEffect(Vec2 position) {
    Impact(position, "WaterSplash", &SfxManager::PlayRandomWaterSplash);
}

void SpecialEffectsHelper::ThunderHit(Vec2 position) {
    if (ThunderStrikeParticles.empty()) return;  // a stage without a storm
    // Steps round the list: with three strikes, 2 is followed by 0. The check for an empty list
    // must come first, as the remainder of a division by zero is undefined.
    currentThunderIdx = (currentThunderIdx + 1) % static_cast<int>(ThunderStrikeParticles.size());
    Object& strike = *ThunderStrikeParticles[currentThunderIdx];
    // The strike may still be active from its last turn. Switching it off and on around the move
    // starts it afresh at the new place.
    strike.SetActive(false);
    strike.SetPosition(position);
    strike.SetActive(true);
    sfxManager->PlayThunderstrikeHitAudio(currentThunderIdx);
}

}  // namespace game
