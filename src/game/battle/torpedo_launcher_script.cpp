/*
 * Sets up the torpedo cat purely through options for CatWeaponScript: sight line color, elevation
 * from 5 to 30, speed spread and mission.
 */
#include "game/battle/torpedo_launcher_script.h"

namespace game {

ENGINE_COMPONENT(TorpedoLauncherScript);

TorpedoLauncherScript::TorpedoLauncherScript()
    : CatWeaponScript({.sightLineColor = engine::Color::FromRgb(0x0045ef),
                       .minElevation = 5,
                       .maxElevation = 30,
                       .speedSpread = 0.3f,
                       .mission = "Mission_Activate_Torpedo"}) {}

}  // namespace game
