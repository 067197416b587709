/*
 * Keeps a pig's own speed and that of its movement modifier in step. `HandOverSpeed` finds the
 * modifier and stores it in `moveModifier`, and the other methods pass their calls on to it until
 * `OnEnemyDespawn` lets it go. Without a modifier, the pig's own movement still works.
 */
#include "game/world/move_enemy_script.h"

#include "game/shell/pools_manager.h"
#include "game/world/rush_movement_modifier.h"

namespace game {

ENGINE_COMPONENT(MoveEnemyScript);

void MoveEnemyScript::Stop(bool blockRush) {
    // A pig that already stands still does not tell its modifier to stop a second time.
    if (isStopped) return;
    Stop();
    if (moveModifier && !(blockRush && HasRushModifier())) moveModifier->StopMovement();
}

void MoveEnemyScript::ResumeMovement() {
    BaseMoveScript::ResumeMovement();
    if (moveModifier) moveModifier->ResumeMovement();
}

void MoveEnemyScript::ResetSpeed() {
    BaseMoveScript::ResetSpeed();
    if (moveModifier) moveModifier->ResumeMovement();
}

void MoveEnemyScript::AddSpeed(float amount) {
    BaseMoveScript::AddSpeed(amount);
    if (moveModifier) moveModifier->AddSpeed(amount);
}

void MoveEnemyScript::SetSpeed(float value) {
    HandOverSpeed(value);
    // `SetUp` comes after the hand-over, so the modifier already has its new `xSpeed`.
    if (moveModifier) moveModifier->SetUp();
}

void MoveEnemyScript::SetXMovementZero() {
    HandOverSpeed(0);
    if (moveModifier) moveModifier->ResetSpeed();
}

void MoveEnemyScript::HandOverSpeed(float value) {
    BaseMoveScript::SetSpeed(value);
    moveModifier = Owner().GetInChildren<BaseMovementModifier>();
    if (moveModifier) moveModifier->xSpeed = value;
}

RushMovementModifier* MoveEnemyScript::Rush() const { return dynamic_cast<RushMovementModifier*>(moveModifier.Get()); }

void MoveEnemyScript::StopIfHaveRushAfterAppear() {
    if (const RushMovementModifier* rush = Rush(); rush && rush->StartRushAffterAppear()) Stop(false);
}

void MoveEnemyScript::CancelRush() {
    if (RushMovementModifier* rush = Rush()) rush->Dispose();
}

void MoveEnemyScript::OnEnemyDespawn() {
    // The reference is cleared before the modifier goes back, so a second call does nothing.
    if (BaseMovementModifier* modifier = std::exchange(moveModifier, nullptr)) PoolsManager::Despawn(modifier->Owner());
}

}  // namespace game
