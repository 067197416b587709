/*
 * Flips the bubble's flag on each call and copies it to the animator; OnDisable resets the flag,
 * so the next call after that shows the bubble.
 */
#include "game/harbor/item_with_description.h"

#include "engine/animation/animator.h"

namespace game {

ENGINE_COMPONENT(ItemWithDescription);

void ItemWithDescription::Describe(engine::Type<ItemWithDescription>& type) {
    type.Method("ToggleDiscriptionVisibility", &ItemWithDescription::ToggleDiscriptionVisibility);
}

void ItemWithDescription::ToggleDiscriptionVisibility() {
    descriptionVisible = !descriptionVisible;
    Owner().Get<engine::Animator>()->SetBool("description_visible", descriptionVisible);
}

}  // namespace game
