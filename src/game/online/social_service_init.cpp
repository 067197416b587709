/*
 * Sends an activation event to the social analytics service when the component is created and
 * whenever the game gains focus, starting the service first if needed.
 */
#include "game/online/social_service_init.h"

#include "game/shell/persistent.h"
#include "platform/reporting/analytics.h"

namespace game {
namespace {

constexpr auto kSocial = platform::AnalyticsService::Social;

void ReportActivation() {
    auto& analytics = platform::Analytics::Get();
    // Doubles as the callback of `Start`, so a service that reports itself unavailable is sent
    // nothing.
    const auto report = [&analytics](bool available) {
        if (available) analytics.Send(kSocial, {"activation", "activate_app"});
    };
    if (analytics.IsStarted(kSocial))
        report(true);
    else
        analytics.Start(kSocial, report);
}

}  // namespace

ENGINE_COMPONENT(SocialServiceInit);

void SocialServiceInit::OnCreate() {
    if (BecomePersistent(*this, instance)) ReportActivation();
}

void SocialServiceInit::OnFocus(bool focused) {
    if (focused) ReportActivation();
}

}  // namespace game
