#pragma once

#include "game/battle/base_weapon_script.h"

namespace game {

/// A weapon that shows its lightning for a while. It hurts nothing by itself.
class ThunderstrikeScript final : public BaseWeaponScript {
public:
    static void Describe(engine::Type<ThunderstrikeScript>& type);

    using BaseWeaponScript::Attack;
    /// A strike that is under way goes on as it is.
    bool Attack(int type);
    void AttackMpOpponent() { Attack(attackType); }
    bool Attacking() const { return attacking; }

private:
    void OnCreate() override;
    void DisableAttack();

    float AttackTime = 2;  // seconds
    engine::Ref<engine::Object> SpecialEffect;
    int attackType = 0;
    bool attacking = false;
};

}  // namespace game
