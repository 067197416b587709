/*
 * Shows SpecialEffect for AttackTime seconds on each accepted attack, and hides it again through a
 * delayed call.
 */
#include "game/world/thunderstrike_script.h"

#include "game/battle/player_script.h"

namespace game {

ENGINE_COMPONENT(ThunderstrikeScript);

void ThunderstrikeScript::Describe(engine::Type<ThunderstrikeScript>& type) {
    type.Extends<BaseWeaponScript>();
    type.Field("AttackTime", &ThunderstrikeScript::AttackTime);
    type.Field("SpecialEffect", &ThunderstrikeScript::SpecialEffect);
    type.Method("DisableAttack", &ThunderstrikeScript::DisableAttack);
}

void ThunderstrikeScript::OnCreate() {
    BaseWeaponScript::OnCreate();
    playerScript = Owner().GetInParents<PlayerScript>();
}

bool ThunderstrikeScript::Attack(int type) {
    // Sets the flag and tests its old value in one step. A call during a strike still returns
    // true, but leaves attackType alone and queues no second DisableAttack.
    if (std::exchange(attacking, true)) return true;
    attackType = type;
    SpecialEffect->SetActive(true);
    Call("DisableAttack", AttackTime);
    return true;
}

void ThunderstrikeScript::DisableAttack() {
    attacking = false;
    SpecialEffect->SetActive(false);
}

}  // namespace game
