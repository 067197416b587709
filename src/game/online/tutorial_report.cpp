/*
 * Sends the analytics events of a tutorial step, guarded by a saved flag that the caller supplies
 * and that is raised before anything is sent.
 */
#include "game/online/tutorial_report.h"

#include "game/online/analytics_events_handler.h"

namespace game {

void ReportTutorialStep(Saved<bool>& sent, const std::string& progress, const std::string& tutorial,
                        const std::string& step) {
    if (!sent.RaiseOnce()) return;
    AnalyticsEventsHandler::DesignEventGA("Progress:" + progress);
    if (!tutorial.empty()) AnalyticsEventsHandler::DesignEvent("Tutorials", tutorial, step, true, true);
}

}  // namespace game
