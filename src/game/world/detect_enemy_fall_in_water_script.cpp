/*
 * Splashes where a collider tagged as an enemy or a dead pig enters the water, then tells the pig
 * that owns it, if there is one.
 */
#include "game/world/detect_enemy_fall_in_water_script.h"

#include "engine/physics/collider.h"
#include "game/world/enemy_script.h"
#include "game/world/special_effects_helper.h"

namespace game {

ENGINE_COMPONENT(DetectEnemyFallInWaterScript);

void DetectEnemyFallInWaterScript::OnTriggerEnter(engine::Collider& other) {
    if (other.Tag() != "Enemy" && other.Tag() != "DeadPig") return;
    SpecialEffectsHelper::PlayWaterSplashEffect(other.Owner().Position());
    // Once disabled, this collider cannot enter the surface again and splash twice.
    other.SetEnabled(false);
    if (auto* pig = other.Owner().GetInParents<EnemyScript>()) pig->OnFellInWater();
}

}  // namespace game
