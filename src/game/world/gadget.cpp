/*
 * Turns an attack into an immediate effect. Both Attack overloads let the base class decide first,
 * then register an empty shot and call Activate, which derived classes supply. Only the one behind
 * the tap also starts a waiting duel.
 */
#include "game/world/gadget.h"

#include "game/shell/sprite_button.h"
#include "game/state/inventory_item.h"

namespace game {

using namespace engine;

void Gadget::Describe(Type<Gadget>& type) {
    type.Extends<BaseWeaponScript>();
    type.Method("OnBtnClick", &Gadget::OnBtnClick);
}

void Gadget::OnCreate() {
    BaseWeaponScript::OnCreate();
    spriteBtn = Owner().GetInChildren<SpriteButton>();
}

void Gadget::SetWeaponStats(const InventoryItem& item, const InventoryItem& hullData) {
    BaseWeaponScript::SetWeaponStats(item, hullData);
    // The hull's bonus is a factor: 200 points with 1.25 make 250.
    Hp = ToInt(static_cast<float>(item.GetHP()) * hullData.GetBonusFor(item.GetItemType()));
    ActivationDuration = item.GetGadgetActivationDuration();
}

void Gadget::SetDisabled(bool value) {
    BaseWeaponScript::SetDisabled(value);
    // An enemy's gadget stays closed to taps even when it is enabled.
    spriteBtn->SetEnabled(!value && !IsEnemy);
}

bool Gadget::Attack() {
    if (!BaseWeaponScript::Attack()) return false;
    MakeShot({}, 0);
    StartDuelIfWaiting();
    Activate();
    return true;
}

bool Gadget::Attack(Vec2 targetPos, float /*aimTime*/, const BaseMoveScript* moveScript) {
    if (!BaseWeaponScript::Attack(targetPos, 0, moveScript)) return false;
    MakeShot({}, 0);
    Activate();
    return true;
}

}  // namespace game
