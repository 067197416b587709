#pragma once

#include <string_view>
#include <vector>

#include "game/state/mission.h"

namespace game {

/// The player's daily missions.
class MissionsControllerScript {
public:
    /// Counts toward the mission, up to its target, if it is in the active set. Saves nothing.
    static void IncrementMissionProgressIfActive(std::string_view key, int val);
    static void SaveActiveMissions();

    /// In the order shown, each key once.
    inline static std::vector<Mission> activeMissions;
};

}  // namespace game
