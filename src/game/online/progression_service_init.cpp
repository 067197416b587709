/*
 * Hands the start call an empty callback, so its result changes nothing here.
 */
#include "game/online/progression_service_init.h"

#include "platform/reporting/analytics.h"

namespace game {

ENGINE_COMPONENT(ProgressionServiceInit);

void ProgressionServiceInit::OnStart() {
    platform::Analytics::Get().Start(platform::AnalyticsService::Progression, [](bool) {});
}

}  // namespace game
