/*
 * Runs a weapon that fires by itself on timers. A reset takes the side, queues SetCanAttack and
 * repeats TryAttack; each try that is let through goes to Attack, which starts the next reload,
 * plays the sound, aims, takes a shot from the pool and launches it. The flag canAttack joins the
 * two timers: a try that finds it false does nothing. WeaponType picks a row of kKinds, which
 * decides the sound, the flight, the aiming and the muzzle flash.
 */
#include "game/world/weapon_script.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/modes/level_complete_menu.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/state/local_data.h"
#include "game/world/base_enemy_script.h"
#include "game/world/enemy_shot_script.h"
#include "game/world/health_script.h"
#include "game/world/move_ballistic_script.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

using engine::Vec2;

/// An attack is tried just after the reload has ended, never just before.
constexpr float kPollMargin = 0.005f;
constexpr float kShortestFirstReload = 0.5f;
/// A ship's top and bottom points lie this far clear of its hull.
constexpr Vec2 kMissClearance{0, 2.5f};
/// An enemy's lob rises by this, less the angle of its weapon.
constexpr float kLevelLobAngle = 170;

// None spawns no projectile in Attack. Torpedo and Cannonball both fly by MoveBallisticScript, but
// only Cannonball takes its angle from the weapon.
enum class Flight { None, Straight, Torpedo, Cannonball };

struct Kind {
    int type = -1;
    void (SfxManager::*sound)() = nullptr;
    Flight flight = Flight::Straight;
    /// It turns to a target that it has been given, and looks for none by itself.
    bool aimed = false;
    bool muzzleFlash = true;
};

constexpr Kind kKinds[] = {
    {0, &SfxManager::PlayTorpedoShot, Flight::Torpedo},
    {1, &SfxManager::PlayLittleShipShot},
    {.type = 2, .sound = &SfxManager::PlayCrowShot, .aimed = true},
    {.type = 4, .sound = &SfxManager::PlayMachineGunShot, .flight = Flight::None, .aimed = true},
    {.type = 8, .muzzleFlash = false},
    {10, &SfxManager::PlayLobsterShot, Flight::Torpedo},
    {11, &SfxManager::PlayOctopusShot, Flight::Cannonball},
    {.type = 12, .sound = &SfxManager::PlayAirshipShot, .aimed = true},
    {21, &SfxManager::PlayOctopusShot, Flight::Cannonball},
    {22, &SfxManager::PlayGullShot},
};

// A type without a row gets the defaults of Kind: no sound, straight flight, no aiming, and a
// muzzle flash.
Kind KindOf(int weaponType) {
    const Kind* found = std::ranges::find(kKinds, weaponType, &Kind::type);
    return found == std::end(kKinds) ? Kind{} : *found;
}

}  // namespace

ENGINE_COMPONENT(WeaponScript);

void WeaponScript::Describe(engine::Type<WeaponScript>& type) {
    type.Field("bulletTemplate", &WeaponScript::bulletTemplate);
    type.Field("bulletScale", &WeaponScript::bulletScale);
    type.Field("shootingRate", &WeaponScript::shootingRate);
    type.Field("critChance", &WeaponScript::critChance);
    type.Field("WeaponType", &WeaponScript::WeaponType);
    type.Method("TryAttack", &WeaponScript::TryAttack);
    type.Method("SetCanAttack", &WeaponScript::SetCanAttack);
}

void WeaponScript::ResetWeapon(BaseEnemyScript* enemy, int i, bool ally) {
    TakeSide(ally);
    // An aimed kind keeps the target it already has, and HandleAim leaves it alone while that is
    // null.
    if (!KindOf(WeaponType).aimed) CacheTarget();
    canAttack = false;
    ResetWeaponWithExactReload(enemy, i, RollFirstReload());
}

void WeaponScript::ResetWeaponWithExactReload(BaseEnemyScript* enemy, int i, float startReload) {
    // Both old timers go before new ones are queued, so a reset in mid-reload leaves no stray call
    // behind. This call is virtual, so a launcher's volley ends here too.
    CancelAutoAttack();
    Cancel("SetCanAttack");
    mEnemy = enemy;
    idx = i;
    Call("SetCanAttack", startReload);
    // With a first reload of 2 seconds and a rate of 5, the tries fall at about 2.005, 7.01 and
    // 12.015, each just after the weapon is ready.
    Repeat("TryAttack", startReload + kPollMargin, shootingRate + kPollMargin);
}

void WeaponScript::TakeSide(bool ally) {
    isAlly = ally;
    // Built from the rotation saved at creation, not from the current one, so taking the same side
    // twice does not turn the weapon round again.
    startRotation = defaultShootRotation * engine::Rotation{ally ? 180.f : 0.f};
    Owner().SetLocalRotation(startRotation);
}

void WeaponScript::CacheTarget() {
    const GameplayGenerator* driver = SpecialEffectsHelper::generator;
    cachedTargetPlayer = driver ? driver->GetTargetPlayer(isAlly) : nullptr;
}

float WeaponScript::RollFirstReload() const { return engine::Random().Range(kShortestFirstReload, shootingRate); }

// Counted from when the attack was due, not from this frame, or a long frame would make it miss its next turn.
void WeaponScript::StartReload() {
    canAttack = false;
    Call("SetCanAttack", shootingRate - engine::Time::Delta());
}

void WeaponScript::TryAttack() {
    // The check sits here rather than in Attack, so an override of TryAttack, such as the rocket
    // launcher's, goes without it.
    if (!SparesBeginner()) Attack();
}

/// In the first adventure the pigs fire one at a time, and never a shot that could sink the ship.
bool WeaponScript::SparesBeginner() const {
    if (LocalData::FightMode != Fight::kAdventure || LevelCompleteMenu::CurrentAdvantureNum != 0) return false;
    const GameplayGenerator* driver = SpecialEffectsHelper::generator;
    const PlayerScript* ship = driver ? driver->Player.Get() : nullptr;
    // With a damage of 10, a ship at 20 points is spared and one at 21 may be fired on. A missing
    // ship holds the fire as well.
    return EnemyShotScript::haveEnemyShotInScene || !ship ||
           2 * damage >= static_cast<float>(ship->hpScript->CurrentHp());
}

void WeaponScript::Attack() {
    if (!CanAttack()) return;
    // The reload starts before a shot is asked for, so an empty pool still costs the weapon its
    // turn.
    StartReload();
    PlayShotAudio();
    // Must come before SpawnShot, which gives the projectile the weapon's rotation as it is at
    // that moment.
    HandleAim();

    const Kind kind = KindOf(WeaponType);
    EnemyShotScript* shot = kind.flight == Flight::None ? nullptr : SpawnShot();
    if (!shot) return;
    PlayShootAnimation();
    Launch(*shot);
    if (kind.muzzleFlash) SpecialEffectsHelper::EnemyShotEffect(Owner().Position(), Owner());
}

EnemyShotScript* WeaponScript::SpawnShot(Vec2 offset) {
    // Its calls outlive a pig that was put away alive, and a battle that the curtain has covered.
    if (!Owner().Active()) return nullptr;
    auto* shot =
        PoolsManager::Spawn<EnemyShotScript>(bulletTemplate, Owner().Position() + offset, Owner().WorldRotation());
    if (!shot) return nullptr;
    shot->Owner().SetLocalScale(bulletScale);
    shot->damage = damage;
    shot->critChance = critChance;
    // Comes last, when the pooled shot has its new scale, damage and critical chance in place of
    // those from an earlier use.
    shot->InitShot(isAlly);
    return shot;
}

void WeaponScript::Launch(EnemyShotScript& shot) const {
    const Flight flight = KindOf(WeaponType).flight;
    // The cast also gives null for a shot without a mover or with one of another class. Such a
    // shot is not lobbed; its mover, if any, just has its speed reset.
    auto* arc = flight == Flight::Straight ? nullptr : dynamic_cast<MoveBallisticScript*>(shot.MoveScript());
    if (!arc) {
        if (shot.MoveScript()) shot.MoveScript()->ResetSpeed();
        return;
    }
    // At a weapon angle of 20 degrees an ally's ball gets 20 and an enemy's gets 150. A torpedo
    // keeps the angle that its mover already has.
    if (flight == Flight::Cannonball) arc->firingAngle = isAlly ? Owner().Angle() : kLevelLobAngle - Owner().Angle();
    arc->StartMovement(cachedTargetPlayer ? &cachedTargetPlayer->Owner() : nullptr);
}

void WeaponScript::PlayShotAudio() const {
    if (const auto sound = KindOf(WeaponType).sound) (Singletons::Get<SfxManager>()->*sound)();
}

void WeaponScript::PlayShootAnimation() const {
    if (mEnemy) mEnemy->PlayShootAnimation(idx);
}

void WeaponScript::HandleAim() {
    if (!KindOf(WeaponType).aimed || !cachedTargetPlayer) return;
    // Undoes the previous aim, so that the ray below tests the weapon's resting direction.
    Owner().SetLocalRotation(startRotation);
    const Vec2 muzzle = Owner().Position();
    const auto ahead = engine::Physics::Raycast(muzzle, Owner().Right(), engine::Layer(isAlly ? "Enemy" : "Player"));
    // The resting direction already meets the ship, so no turn is needed.
    if (ahead && ahead->collider->Tag() == "Player") return;

    const float top = (cachedTargetPlayer->topPoint->Position() - kMissClearance - muzzle).Angle();
    const float bottom = (cachedTargetPlayer->bottomPoint->Position() + kMissClearance - muzzle).Angle();
    const auto turnTo = [&](float angle) { return std::abs(engine::DeltaAngle(Owner().Angle(), angle)); };
    // Takes the smaller turn. From 180 degrees, a top at 160 and a bottom at 190 cost 20 and 10,
    // so the bottom wins, as it also does on a tie.
    Owner().SetAngle(turnTo(top) < turnTo(bottom) ? top : bottom);
}

}  // namespace game
