/*
 * Turns the entries set on this component into `Mission` values and hands them to
 * `MissionsControllerScript` when it is created.
 */
#include "game/rewards/daily_missions_list.h"

#include "game/rewards/missions_controller_script.h"

namespace game {

ENGINE_COMPONENT(DailyMissionsList);

void DailyMissionsList::Entry::Describe(engine::Type<Entry>& type) {
    type.Field("key", &Entry::key);
    type.Field("target", &Entry::target);
}

void DailyMissionsList::Describe(engine::Type<DailyMissionsList>& type) {
    type.Field("dailyMissions", &DailyMissionsList::dailyMissions);
    type.Field("tutorialMission", &DailyMissionsList::tutorialMission);
}

void DailyMissionsList::OnCreate() {
    std::vector<Mission> pool;
    for (const Entry& entry : dailyMissions) pool.push_back({entry.key.name, entry.target});
    // The tutorial mission travels as an argument of its own, so it joins the pool only if
    // `dailyMissions` lists it too.
    MissionsControllerScript::Init(std::move(pool), {tutorialMission.key.name, tutorialMission.target});
}

}  // namespace game
