#pragma once

#include "game/world/weapon_script.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class HealthScript;

/// Heals by its damage: its target if it has one, and otherwise every pig of the pattern.
class HealWeapon final : public WeaponScript {
public:
    static void Describe(engine::Type<HealWeapon>& type);

    void SetHealTarget(HealthScript* target) { healTarget = target; }

private:
    void OnDisable() override { healTarget = nullptr; }
    void Attack() override;

    engine::Ref<engine::ParticleSystem> healEffect;
    engine::Ref<HealthScript> healTarget;
};

}  // namespace game
