/*
 * Fires one animator trigger and returns the label to its pool after `lifetime` seconds.
 */
#include "game/world/floating_label.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "game/shell/pools_manager.h"

namespace game {

void FloatingLabel::Describe(engine::Type<FloatingLabel>& type) {
    type.Field("comboText", &FloatingLabel::comboText);
    type.Field("lifetime", &FloatingLabel::lifetime);
    type.Method("DespawnSelf", &FloatingLabel::DespawnSelf);
}

void FloatingLabel::Play(std::string_view trigger) {
    Owner().Get<engine::Animator>()->SetTrigger(trigger);
    // The timer knows nothing of the animation, so `lifetime` has to cover its length or it is cut
    // off.
    Call("DespawnSelf", lifetime);
}

void FloatingLabel::DespawnSelf() { PoolsManager::Despawn(Owner()); }

}  // namespace game
