#include "game/modes/level_failed_script.h"

#include "game/world/special_effects_helper.h"

namespace game {

ENGINE_COMPONENT(LevelFailedScript);

void LevelFailedScript::Show(bool goingBack) {
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    SpecialEffectsHelper::SlowMotion(0);
}

}  // namespace game
