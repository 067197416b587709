/*
 * Keeps the hit points and decides what each hit does. Damage filters by shield and immunity,
 * works out the amount and shows the marker, then passes it to DecreaseHp, which updates the bar
 * and tells the owner of the change or its death. ResetHPObject has to come first, as it supplies
 * that owner.
 */
#include "game/world/health_script.h"

#include "engine/core/random.h"
#include "game/battle/i_mortal.h"
#include "game/shell/pools_manager.h"
#include "game/state/ids.h"
#include "game/state/local_data.h"
#include "game/world/dmg_label_game_world.h"
#include "game/world/enemy_script.h"
#include "game/world/health_bar_script.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(HealthScript);

namespace {

constexpr float kCritFactor = 2;
constexpr float kMaxMarkerTilt = 5;  // degrees
constexpr float kShipMarkerScale = 0.0085f, kPigMarkerScale = 0.0051f;

bool IsCollision(int weapon) { return weapon == WeaponId::kCrash || weapon == WeaponId::kShieldRam; }

DmgLabelGameWorld* SpawnMarker(Vec2 position, float scale) {
    auto* marker = PoolsManager::Spawn<DmgLabelGameWorld>("HitDmgCanvas", position);
    if (!marker) return nullptr;
    marker->Owner().SetAngle(Random().Range(-kMaxMarkerTilt, kMaxMarkerTilt));
    marker->Owner().SetLocalScale(scale);
    return marker;
}

}  // namespace

void HealthScript::Describe(Type<HealthScript>& type) {
    type.Field("hp", &HealthScript::hp);
    type.Field("isShipItem", &HealthScript::isShipItem);
    type.Field("isBoss", &HealthScript::isBoss);
    type.Field("hpBarScript", &HealthScript::hpBarScript);
}

void HealthScript::ResetHPObject(IMortal& obj, int exposedType) {
    // The cast to a reference throws if `obj` is not a component.
    mortalObj = {&obj, dynamic_cast<const Component&>(obj)};
    exposedWeaponType = exposedType;
    currentHp = hp;
    hpPercent = 1;
    if (hpBarScript) hpBarScript->SetHPLevel(1);
}

bool HealthScript::Blocks(int weapon) const {
    if (IsCollision(weapon) && IsImmuneForCollide) return true;
    // Pig bombs and mines go through any shield.
    if (!isShieldActivated || weapon == WeaponId::kPigBomb || weapon == WeaponId::kPigMine) return false;
    // A ship's shield stops collisions too, a pig's lets them through.
    return isShipItem || !IsCollision(weapon);
}

void HealthScript::Damage(Vec2 hitPosition, float damageCount, float extraDmg, int weapon, bool crit,
                          bool showHitMarker) {
    if (!mortalObj || Blocks(weapon)) return;

    const bool weakness = IsWeakness(weapon, exposedWeaponType);
    if (weakness) damageCount += extraDmg;
    // The weakness bonus is doubled as well: 10 with 5 extra makes (10 + 5) * 2 = 30.
    if (crit) damageCount *= kCritFactor;

    if (showHitMarker && !IsCollision(weapon)) {
        const bool byPig = isShipItem && LocalData::FightMode != Fight::kLeague;
        if (auto* marker = SpawnMarker(hitPosition, isShipItem ? kShipMarkerScale : kPigMarkerScale))
            marker->ResetDmgLabel(Round(damageCount), crit, weakness, damageCount < 0, weapon == WeaponId::kCannon,
                                  byPig);
    }
    DecreaseHp(damageCount, weapon);
}

void HealthScript::DecreaseHp(float damageCount, int weapon) {
    // The dead can't be healed, nor die a second time.
    if (currentHp <= 0) return;
    // Both ends are held: 30 less 50 gives 0, and 90 healed by 20 stops at a maximum of 100. `hp`
    // must be above 0, since the share is divided by it.
    currentHp = std::clamp(currentHp - damageCount, 0.f, hp);
    hpPercent = currentHp / hp;
    if (hpBarScript) hpBarScript->SetHPLevel(hpPercent);
    mortalObj->BlinkOnTakeDamage();
    mortalObj->HpChanged();
    if (currentHp > 0) return;

    // Recorded before Die, which reads both to choose the reward and the animation.
    if (auto* pig = dynamic_cast<EnemyScript*>(MortalObj()); pig && weapon != WeaponId::kCrash) {
        pig->KilledByShot = true;
        pig->KilledByWeapon = weapon;
    }
    mortalObj->Die();
}

// A pig with 0.3 points left reports 1, so 0 always means dead.
int HealthScript::CurrentHp() const { return currentHp > 0 ? std::max(1, ToInt(currentHp)) : 0; }

void HealthScript::ShowHpBar() {
    if (hpBarScript) hpBarScript->Show();
}

void HealthScript::HideHpBar() {
    if (hpBarScript) hpBarScript->Hide();
}

void HealthScript::DisableHpBar() {
    if (hpBarScript) hpBarScript->Owner().SetActive(false);
}

}  // namespace game
