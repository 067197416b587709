/*
 * Binds a daily mission's members to the JSON names under which it is stored.
 */
#include "game/state/mission.h"

#include "game/state/json.h"

namespace game {

void Mission::Describe(JsonFields<Mission>& json) {
    json.Field("key", &Mission::key);
    json.Field("target", &Mission::target);
    json.Field("IsRubyReward", &Mission::IsRubyReward);
    json.Field("Progress", &Mission::Progress);
}

}  // namespace game
