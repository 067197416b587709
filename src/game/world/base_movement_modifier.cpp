/*
 * Keeps the state of a pooled movement modifier across its uses. OnFilled stores the template's
 * start argument, SetUp begins a use, and OnDespawn ends it.
 */
#include "game/world/base_movement_modifier.h"

namespace game {

void BaseMovementModifier::Describe(engine::Type<BaseMovementModifier>& type) {
    type.Field("shouldIncreaseStartArgument", &BaseMovementModifier::shouldIncreaseStartArgument);
    type.Field("shouldOppositeStartArgument", &BaseMovementModifier::shouldOppositeStartArgument);
    type.Field("sameStartArgument", &BaseMovementModifier::sameStartArgument);
    type.Field("MinArgument", &BaseMovementModifier::MinArgument);
    type.Field("MaxArgument", &BaseMovementModifier::MaxArgument);
    type.Field("DoNotCountEnemies", &BaseMovementModifier::DoNotCountEnemies);
    type.Field("startArgument", &BaseMovementModifier::startArgument);
    type.Method("OnDespawn", &BaseMovementModifier::OnDespawn);
}

void BaseMovementModifier::SetUp() {
    // The modifier has to hang on its pig before this call, as the parent is taken here.
    pig = Owner().Parent();
    argument = startArgument;
    stopped = false;
}

void BaseMovementModifier::OnDespawn() {
    Dispose();
    pig = nullptr;
    // Undoes a start argument given for one use, so the next begins from the template's.
    startArgument = templateStartArgument;
}

}  // namespace game
