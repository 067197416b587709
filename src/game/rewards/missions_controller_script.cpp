/*
 * Works on a cached copy of the saved mission list: Loaded() reads it on first use, the other
 * methods search or change that copy, and SaveActiveMissions() writes it back. New missions come
 * from the pool handed to Init(), which therefore has to run before a draw can give anything.
 * Draw() leaves out whatever the set already holds, and this keeps the keys in the set unique.
 */
#include "game/rewards/missions_controller_script.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/rewards/daily_reset.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"

namespace game {

void MissionsControllerScript::Init(std::vector<Mission> dailyMissions, Mission tutorMission) {
    allMissions = std::move(dailyMissions);
    tutorialMission = std::move(tutorMission);
    Loaded();
}

void MissionsControllerScript::RefreshMissionsIfTimeIsUp() {
    constexpr TimeSpan kDayBegins = TimeSpan::Hours(9);
    if (!BeginNewDay(LocalData::DailyMissionLastResetTime, kDayBegins)) return;
    LocalData::AdsGetNewDailyMissionsProgress = 0;
    LocalData::AdsGetNewDailyMissionsTarget = 0;
    ChangeAllMissions();
}

// Saved at every step: the saved state commits once a frame, so that many steps in one frame cost one commit, and a
// game that is killed keeps what it counted.
void MissionsControllerScript::IncrementMissionProgressIfActive(std::string_view key, int val) {
    Mission* mission = Find(key);
    if (!mission || mission->IsComplete()) return;
    // The target is a ceiling: progress 4 plus 3 toward a target of 5 gives 5, not 7.
    mission->Progress = std::min(mission->Progress + val, mission->target);
    SaveActiveMissions();
}

int MissionsControllerScript::GetCompleteMissionsCount() {
    return static_cast<int>(std::ranges::count_if(Loaded(), &Mission::IsComplete));
}

void MissionsControllerScript::AddNewMissions() {
    std::vector<Mission>& set = Loaded();
    // The tutorial mission goes in before the draws and takes up one of the places. Progress is
    // set on the copy in the set, so the template itself stays unchanged.
    if (!LocalData::DailyMissionTutorComplete && !Find(tutorialMission.key))
        set.emplace_back(tutorialMission).Progress = 1;
    // Each pass sees the missions added before it. A pool that runs out leaves the set short and
    // ends the loop.
    while (set.size() < kSetSize) {
        const auto drawn = Draw();
        if (!drawn) break;
        set.push_back(*drawn);
    }
    SaveActiveMissions();
}

void MissionsControllerScript::ChangeAllMissions() {
    Loaded().clear();
    AddNewMissions();
}

void MissionsControllerScript::RemoveActiveMissionByKey(std::string_view key) {
    // A copy, as `key` may lie in the very record that goes.
    std::erase_if(Loaded(), [key = std::string(key)](const Mission& mission) { return mission.key == key; });
    SaveActiveMissions();
}

Mission MissionsControllerScript::ReplaceActiveMission(const Mission& mission) {
    Mission* place = Find(mission.key);
    // The old mission is still in the set during the draw, so the newcomer cannot have the same
    // key.
    const auto drawn = place ? Draw() : std::nullopt;
    if (!drawn) return mission;
    *place = *drawn;
    SaveActiveMissions();
    return *drawn;
}

void MissionsControllerScript::SaveActiveMissions() {
    if (activeMissions) LocalData::ActiveDailyMissions = *activeMissions;
}

std::vector<Mission>& MissionsControllerScript::Loaded() {
    if (!activeMissions) activeMissions = LocalData::ActiveDailyMissions.Get();
    return *activeMissions;
}

Mission* MissionsControllerScript::Find(std::string_view key) {
    const auto found = std::ranges::find(Loaded(), key, &Mission::key);
    return found != Loaded().end() ? &*found : nullptr;
}

std::optional<Mission> MissionsControllerScript::Draw() {
    std::vector<Mission> candidates = allMissions;
    std::erase_if(candidates, [](const Mission& mission) { return Find(mission.key) != nullptr; });
    if (candidates.empty()) return std::nullopt;

    Mission drawn = engine::Random().Pick(candidates);
    // The roll is one of 0 to 99, so a probability of 30 lets 30 of the 100 values pass.
    drawn.IsRubyReward = engine::Random().Range(0, 100) < Constants::DailyMissionWithRubyRewardProbability;
    drawn.Progress = 0;
    return drawn;
}

}  // namespace game
