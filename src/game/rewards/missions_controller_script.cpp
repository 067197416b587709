#include "game/rewards/missions_controller_script.h"

#include <algorithm>

namespace game {

void MissionsControllerScript::IncrementMissionProgressIfActive(std::string_view key, int val) {
    const auto mission = std::ranges::find(activeMissions, key, &Mission::key);
    if (mission != activeMissions.end()) mission->Progress = std::min(mission->Progress + val, mission->target);
}

}  // namespace game
