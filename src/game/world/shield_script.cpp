/*
 * Runs a gadget that raises a temporary shield over the player's ship. SetRaised keeps the
 * animation, the collider and the flag in the player's health in step. Activation raises it and
 * schedules DisableShield, which Die can also call earlier.
 */
#include "game/world/shield_script.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/battle/player_script.h"
#include "game/shell/grayscale_sprite.h"
#include "game/shell/sfx_manager.h"
#include "game/world/health_script.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(ShieldScript);

void ShieldScript::Describe(Type<ShieldScript>& type) {
    type.Extends<Gadget>();
    type.Field("shieldAnimator", &ShieldScript::shieldAnimator);
    type.Method("DisableShield", &ShieldScript::DisableShield);
}

void ShieldScript::SetPlayer(PlayerScript& player) {
    Gadget::SetPlayer(player);
    playerHealth = player.hpScript;
    grayscaleParts = Owner().Get<GrayscaleSprite>();
    grayscaleParts->Reset(true);
    // Needs playerHealth, set above. DisableShield would also play the switch-off sound.
    SetRaised(false);
}

void ShieldScript::MakeShot(Vec2 targetPos, float time) {
    Gadget::MakeShot(targetPos, time);
    // The gadget stays gray from here until EndReload gives its colour back.
    grayscaleParts->Grayout();
}

void ShieldScript::EndReload() {
    Gadget::EndReload();
    grayscaleParts->ReturnColor();
}

void ShieldScript::ActivateShield() {
    SetRaised(true);
    // Hit points are reset at each raising, as the last shield may have been shot down.
    hpScript->ResetHPObject(*this, ExposedWeaponType);
    Singletons::Get<SfxManager>()->PlayShieldOnSound();
    Call("DisableShield", ActivationDuration);
    CountUseForMission("Mission_Activate_Shield");
}

void ShieldScript::DisableShield() {
    SetRaised(false);
    Singletons::Get<SfxManager>()->PlayShieldOffSound();
}

void ShieldScript::SetRaised(bool raised) {
    shieldAnimator->SetBool("shield_activated", raised);
    HitCollider->SetEnabled(raised);
    playerHealth->isShieldActivated = raised;
}

}  // namespace game
