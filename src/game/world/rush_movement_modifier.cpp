/*
 * Turns a pig's stop into a charge through a chain of delayed calls. StopMovement schedules
 * TryRush, which asks the current pattern for leave and repeats itself until it gets it; Rush then
 * hands the mover its new speed.
 */
#include "game/world/rush_movement_modifier.h"

#include "engine/animation/animator.h"
#include "game/battle/gameplay_generator.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/state/ids.h"
#include "game/world/move_enemy_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

constexpr float kStandingSpeed = 0.001f;
constexpr float kRetrySeconds = 0.5f;

}  // namespace

ENGINE_COMPONENT(RushMovementModifier);

void RushMovementModifier::Describe(engine::Type<RushMovementModifier>& type) {
    type.Extends<BaseMovementModifier>();
    type.Field("deleyBeforeRush", &RushMovementModifier::deleyBeforeRush);
    type.Field("prepeareAnimationTime", &RushMovementModifier::prepeareAnimationTime);
    type.Field("rushSpeed", &RushMovementModifier::rushSpeed);
    type.Field("startRushAffterAppear", &RushMovementModifier::startRushAffterAppear);
    type.Method("TryRush", &RushMovementModifier::TryRush);
    type.Method("Rush", &RushMovementModifier::Rush);
}

void RushMovementModifier::SetUp() {
    BaseMovementModifier::SetUp();
    // Cleared before ResetSpeed, which may start the chain at once; a flag left over from an
    // earlier use would block it.
    rushStarted = false;
    ResetSpeed();
}

void RushMovementModifier::ResetSpeed() {
    // A pig this slow counts as stopped already, so its chain starts here.
    if (xSpeed < kStandingSpeed) StopMovement();
}

void RushMovementModifier::StopMovement() {
    BaseMovementModifier::StopMovement();
    // The exchange yields the old flag: the first stop schedules the rush, later ones find it set.
    if (!std::exchange(rushStarted, true)) Call("TryRush", deleyBeforeRush);
}

void RushMovementModifier::TryRush() {
    const GameplayGenerator* driver = SpecialEffectsHelper::generator;
    const PigPatternScript* pattern = driver ? driver->CurrentPatternScript.Get() : nullptr;
    // With no pattern to ask, the rush goes ahead.
    if (pattern && !pattern->CanRush(Exposure::kWater, pig->Position().x)) {
        Call("TryRush", kRetrySeconds);
        return;
    }
    pig->Get<engine::Animator>()->SetTrigger("prepare_rush");
    Call("Rush", prepeareAnimationTime);
}

void RushMovementModifier::Rush() {
    auto* mover = pig->Get<MoveEnemyScript>();
    mover->speed = rushSpeed;
    mover->ResetSpeed();
    Singletons::Get<SfxManager>()->PlayRushAttackSound();
}

}  // namespace game
