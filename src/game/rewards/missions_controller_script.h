#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/state/mission.h"

namespace game {

/// The player's daily missions. The set is read on first use and saved whenever it changes.
class MissionsControllerScript {
public:
    static constexpr size_t kSetSize = 3;

    static void Init(std::vector<Mission> dailyMissions, Mission tutorMission);
    /// Draws a new set, at its lowest price again, if the server's clock says that the last one is a day old.
    static void RefreshMissionsIfTimeIsUp();

    /// Counts toward the mission, up to its target, if it is in the set.
    static void IncrementMissionProgressIfActive(std::string_view key, int val);
    /// In the order shown, each key once.
    static const std::vector<Mission>& GetActiveMissions() { return Loaded(); }
    static int GetCompleteMissionsCount();

    /// Fills the set, as far as the pool allows.
    static void AddNewMissions();
    static void ChangeAllMissions();
    static void RemoveActiveMissionByKey(std::string_view key);
    /// Gives the newcomer, which takes the old one's place in the order; or `mission` itself if it cannot be replaced.
    static Mission ReplaceActiveMission(const Mission& mission);

    /// Nothing while the set has not been read.
    static void SaveActiveMissions();
    /// Makes the next use read the saved set again.
    static void Forget() { activeMissions.reset(); }

private:
    static std::vector<Mission>& Loaded();
    /// Null if the set has none of that key.
    static Mission* Find(std::string_view key);
    /// One of the pool that is not in the set.
    static std::optional<Mission> Draw();

    inline static std::optional<std::vector<Mission>> activeMissions;
    inline static std::vector<Mission> allMissions;
    inline static Mission tutorialMission;
};

}  // namespace game
