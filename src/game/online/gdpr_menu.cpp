/*
 * On the consent screen's way out, runs the map scene's after-gameplay step, then reports the
 * consent flag as it stands at that moment.
 */
#include "game/online/gdpr_menu.h"

#include "game/modes/map_scene_manager.h"
#include "game/online/analytics_events_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/state/local_data.h"

namespace game {

ENGINE_COMPONENT(GDPRMenu);

void GDPRMenu::BeforeDeactivateSelf() {
    MainMenu()->MapSceneMngr->ShowStuffAfterGameplay();
    AnalyticsEventsHandler::DesignEvent("GDPR", "Consent", LocalData::GdprConsent ? "true" : "false", true, true);
}

}  // namespace game
