/*
 * Reduces a fight's firing mode and its coin count to one of two words each, and sends them as
 * analytics events.
 */
#include "game/modes/fight_reports.h"

#include "game/online/analytics_events_handler.h"
#include "game/state/local_data.h"

namespace game {

void ReportControls(const std::string& kind, int number) {
    const std::string controls = LocalData::AutoFight ? "Auto" : "Manual";
    AnalyticsEventsHandler::DesignEvent("Controls", kind, number, "Controls", controls, true, true);
}

void ReportCoinCollect(const std::string& kind, int number, int coinsPickedUp) {
    // A single coin still reports "false"; it takes two to count as collecting.
    const std::string collected = coinsPickedUp > 1 ? "true" : "false";
    AnalyticsEventsHandler::DesignEvent("CoinCollect", kind, number, "CoinCollect", collected, true, true);
}

}  // namespace game
