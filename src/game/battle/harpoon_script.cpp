/*
 * Sets up a cat weapon by its numbers alone: sight line colour, elevation limit, speed spread and
 * mission name.
 */
#include "game/battle/harpoon_script.h"

namespace game {

ENGINE_COMPONENT(HarpoonScript);

HarpoonScript::HarpoonScript()
    : CatWeaponScript({.sightLineColor = engine::Color::FromRgb(0x00d119),
                       .maxElevation = 30,
                       .speedSpread = 0.2f,
                       .mission = "Mission_Activate_Harpoon"}) {}

}  // namespace game
