/*
 * Writes the combo count above the cheer word and plays the label's animation through a call by
 * name, at once or a second later.
 */
#include "game/world/combo_lable_game_world.h"

#include "engine/text/label.h"

namespace game {

ENGINE_COMPONENT(ComboLableGameWorld);

void ComboLableGameWorld::Describe(engine::Type<ComboLableGameWorld>& type) {
    type.Extends<FloatingLabel>();
    type.Method("Show", &ComboLableGameWorld::Show);
}

void ComboLableGameWorld::ResetComboLabel(int combo, bool withDeley) {
    constexpr float kDelaySeconds = 1;
    // The text changes at once, even when the animation waits.
    comboText->SetText(fmt::format("X<size=47>{}</size>\n{}", combo, ComboWord));
    Call("Show", withDeley ? kDelaySeconds : 0);
}

}  // namespace game
