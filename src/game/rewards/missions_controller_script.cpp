#include "game/rewards/missions_controller_script.h"

#include <algorithm>

#include "game/state/local_data.h"

namespace game {

void MissionsControllerScript::IncrementMissionProgressIfActive(std::string_view key, int val) {
    const auto mission = std::ranges::find(activeMissions, key, &Mission::key);
    if (mission != activeMissions.end()) mission->Progress = std::min(mission->Progress + val, mission->target);
}

void MissionsControllerScript::SaveActiveMissions() {
    // The set is empty until it is loaded, and must not wipe the saved one then.
    if (!activeMissions.empty()) LocalData::ActiveDailyMissions = activeMissions;
}

}  // namespace game
