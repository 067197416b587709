/*
 * Starts the event-log analytics service along with its component, and logs a warning if the
 * service turns out to be unavailable.
 */
#include "game/online/event_log_service_init.h"

#include "platform/reporting/analytics.h"

namespace game {

ENGINE_COMPONENT(EventLogServiceInit);

void EventLogServiceInit::OnStart() {
    platform::Analytics::Get().Start(platform::AnalyticsService::EventLog, [](bool available) {
        if (!available) engine::Warn("The event-log service is unavailable");
    });
}

}  // namespace game
