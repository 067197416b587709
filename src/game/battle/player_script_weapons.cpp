// Shot modifiers, holding and releasing the weapons, and automatic fire.

#include "game/battle/cat_slot_script.h"
#include "game/battle/player_auto_attack_script.h"
#include "game/battle/player_script.h"
#include "game/state/local_data.h"
#include "game/world/shield_script.h"

namespace game {
namespace {

// Shots at once while the multishot modifier runs. OnUpdate puts the count back to 1 when it ends.
constexpr int kMultishotCount = 3;

/// True in the frame in which the timer runs out.
bool RunDown(float& timer) {
    // A timer already at zero gives false, so a modifier is switched off once and not again in
    // every later frame.
    if (timer <= 0) return false;
    // The clamp makes the exact comparison below work: with 0.01 s left and a frame of 0.016 s the
    // timer becomes 0, not -0.006.
    timer = std::max(0.f, timer - engine::Time::Delta());
    return timer == 0;
}

}  // namespace

void PlayerScript::ActivateBreakThroughShots(float time) {
    if (ExtendModifier(timerToBreakthroughEnd, time))
        for (CatSlotScript* slot : Crew()) slot->SetBreakthrough(true);
}

void PlayerScript::ActivateStunShots(float time) {
    if (ExtendModifier(timerToStunEnd, time))
        for (CatSlotScript* slot : Crew()) slot->SetStun(true);
}

void PlayerScript::ActivateMultishot(float time) {
    if (ExtendModifier(timerToMultishotEnd, time))
        for (CatSlotScript* slot : Crew()) slot->SetMultishot(kMultishotCount);
}

// Adds to the time left instead of replacing it: 3 s left and 5 s more make 8 s. While dead or
// paused the request is dropped, and the false return keeps the callers from touching the slots.
bool PlayerScript::ExtendModifier(float& timer, float time) {
    if (Dead || isPause) return false;
    timer += time;
    return true;
}

void PlayerScript::OnUpdate() {
    if (RunDown(timerToBreakthroughEnd))
        for (CatSlotScript* slot : Crew()) slot->SetBreakthrough(false);
    if (RunDown(timerToStunEnd))
        for (CatSlotScript* slot : Crew()) slot->SetStun(false);
    if (RunDown(timerToMultishotEnd))
        for (CatSlotScript* slot : Crew()) slot->SetMultishot(1);
}

void PlayerScript::DisableTouch(bool forBossAppear) {
    // A pause during the boss's entrance holds the weapons too, and must not lift the boss's hold.
    if (forBossAppear) weaponDisabledForBoss = true;
    SetWeaponsEnabled(false);
}

void PlayerScript::EnableTouch(bool afterBossAppear) {
    // Cleared before the berserk check, so that the boss's hold is gone even if berserk keeps the
    // weapons held for now.
    if (afterBossAppear) weaponDisabledForBoss = false;
    if (weaponDisabledForBoss || autoAttackScript->InBerserk) return;
    // In the tutorial only CapSlot is released; the other slots and the shield stay as they were.
    if (weaponDisabledForTutor)
        EnableCannon();
    else
        SetWeaponsEnabled(true);
}

void PlayerScript::EnableCannon() { CapSlot->SetIsWeaponEnabled(true); }

void PlayerScript::SetWeaponsEnabled(bool enabled) {
    for (CatSlotScript* slot : Crew()) slot->SetIsWeaponEnabled(enabled);
    if (shieldScript) shieldScript->SetDisabled(!enabled);
}

void PlayerScript::StartAutoAttack() {
    if (LocalData::AutoFight) autoAttackScript->StartFight();
}

void PlayerScript::StopAutoAttack() { autoAttackScript->StopFight(); }

void PlayerScript::ToggleAutoAttack() {
    if (!LocalData::HullFuseTutorComplete) return;
    // The choice is stored even during a non-gameplay sequence, where no fight starts;
    // StartAutoAttack reads it later.
    LocalData::AutoFight = !LocalData::AutoFight;
    if (LocalData::AutoFight && !nonGamplaySequence)
        autoAttackScript->StartFight();
    else
        autoAttackScript->StopFight();
}

}  // namespace game
