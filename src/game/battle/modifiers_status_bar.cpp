/*
 * Switches modifier icons through flags on the object's animator, and does nothing if it has none.
 */
#include "game/battle/modifiers_status_bar.h"

#include "engine/animation/animator.h"

namespace game {

ENGINE_COMPONENT(ModifiersStatusBar);

void ModifiersStatusBar::SetVisibility(std::string_view parameter, bool visible) {
    if (auto* animator = Owner().Get<engine::Animator>()) animator->SetBool(parameter, visible);
}

}  // namespace game
