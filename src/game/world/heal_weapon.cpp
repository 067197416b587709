/*
 * Turns a weapon's attack into healing, for one set target or, without one, for the whole list of
 * pigs in PigPatternScript.
 */
#include "game/world/heal_weapon.h"

#include "engine/render/particle_system.h"
#include "game/battle/gameplay_generator.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/world/enemy_script.h"
#include "game/world/health_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/special_effects_helper.h"

namespace game {

ENGINE_COMPONENT(HealWeapon);

void HealWeapon::Describe(engine::Type<HealWeapon>& type) {
    type.Extends<WeaponScript>();
    type.Field("healEffect", &HealWeapon::healEffect);
}

void HealWeapon::Attack() {
    // Taking the permission at once makes a repeated call do nothing.
    if (!std::exchange(canAttack, false)) return;
    healEffect->Play();
    PlayShootAnimation();
    Singletons::Get<SfxManager>()->PlayHealSound();

    if (healTarget) {
        // Negative damage heals. As kCrash it also passes a pig's raised shield and shows no
        // number, though a target immune to collisions gets nothing.
        healTarget->Damage(Owner().Position(), -damage, 0, WeaponId::kCrash, false, true);
    } else {
        const GameplayGenerator* driver = SpecialEffectsHelper::generator;
        if (!driver || !driver->CurrentPatternScript) return;
        for (EnemyScript* pig : PigPatternScript::enemies) pig->Heal(engine::ToInt(damage));
    }
    StartReload();
}

}  // namespace game
