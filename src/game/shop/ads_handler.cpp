/*
 * Links the game to the advertisement service: static calls load and show, and the service's
 * reports are sorted by format and passed to the one receiver registered for that format. Rewarded
 * advertisements load themselves in a cycle, first on initialization and then after each showing
 * or failure. Interstitials reload in the same way, but their first load waits for a call to
 * `LoadInterstitial`. The state is static, so callers need no instance.
 */
#include "game/shop/ads_handler.h"

#include <utility>

#include "game/online/analytics_events_handler.h"
#include "game/online/notification_handler.h"
#include "game/shell/persistent.h"
#include "game/state/local_data.h"
#include "platform/device/device.h"
#include "platform/settings/settings.h"

namespace game {
namespace {

using platform::AdReport;
using platform::Advertisements;

void LogWithTime(std::string_view what) { engine::Log("{} {}", DateTime::Now().Format("%Y-%m-%d %H:%M:%S"), what); }

}  // namespace

ENGINE_COMPONENT(AdsHandler);

void AdsHandler::OnCreate() {
    // A component that does not become the lasting one stops here, without subscribing to the
    // reports a second time.
    if (!BecomePersistent(*this, instance)) return;
    const auto& settings = platform::Settings::Get();
    rewardedAdUnitId.id = settings.Get("rewardedAdUnitId");
    interstitialAdUnitId.id = settings.Get("interstitialAdUnitId");

    // Both subscriptions and the unit ids must be in place before `Initialize`, since the
    // `initialized` event loads the rewarded unit at once.
    Advertisements& service = Advertisements::Get();
    service.initialized.Subscribe(*this, LoadRewardedAd);
    service.reported.Subscribe(*this, [this](platform::AdFormat format, AdReport report) {
        if (format == platform::AdFormat::Rewarded)
            OnRewardedReport(report);
        else
            OnInterstitialReport(report);
    });
    service.Initialize({.key = settings.Get("adsKey"), .consent = LocalData::GdprConsent, .ageRestricted = false});
}

void AdsHandler::OnUpdate() { Advertisements::Get().Poll(); }

// Makes a single attempt. Another failure is reported as `LoadFailed` and leads back here, so
// attempts go on about three seconds apart until one succeeds. It takes a plain function pointer
// because both loaders are static.
engine::Routine AdsHandler::LoadAfterPause(void (*load)()) {
    constexpr float kRetrySeconds = 3;
    co_await engine::RealSeconds(kRetrySeconds);
    load();
}

void AdsHandler::AutoRotateScreen() {
    platform::Device::Get().KeepLandscape();
    engine::Log("rotate screen ok");
}

// Rewarded advertisements

void AdsHandler::LoadRewardedAd() {
    LogWithTime("LoadRewardedAd");
    Advertisements::Get().Load(rewardedAdUnitId);
}

bool AdsHandler::CanShowRewardedVideo() { return Advertisements::Get().IsReady(rewardedAdUnitId); }

void AdsHandler::ShowRewardedVideo(std::string_view placement) {
    if (!CanShowRewardedVideo()) return;
    // A result left from the previous showing would make `OnRewardReceived` take the new reward
    // for a repeat and drop it.
    lastRewardAdResult = false;
    // Kept as a string of its own, because analytics need it when the reward is reported, after
    // the caller's view may be gone.
    lastAdPlacement = placement;
    NotificationHandler::PauseForAds = true;
    Advertisements::Get().Show(rewardedAdUnitId, lastAdPlacement);
}

void AdsHandler::SetRewardCallbackReceiver(RewardedAdCallbacksReceiver& receiver) {
    rewardAdCallbacksReceiver = &receiver;
}

void AdsHandler::ClearRewardCallbackReceiver(const RewardedAdCallbacksReceiver& receiver) {
    if (rewardAdCallbacksReceiver == &receiver) rewardAdCallbacksReceiver = nullptr;
}

void AdsHandler::OnRewardedReport(AdReport report) {
    switch (report) {
        case AdReport::Loaded:
            LogWithTime("OnRewardedAdLoadedEvent");
            if (rewardAdCallbacksReceiver) rewardAdCallbacksReceiver->onRewardedVideoLoaded();
            break;
        case AdReport::LoadFailed:
            LogWithTime("OnRewardedAdFailedEvent");
            // Waits before retrying, so that a lasting failure, such as no connection, does not
            // turn into a tight loop of requests.
            Start(LoadAfterPause(LoadRewardedAd));
            break;
        case AdReport::DisplayFailed:
            LoadRewardedAd();
            NotificationHandler::PauseForAds = false;
            // The receiver must hear of this too: an `AdOffer` that has begun watching keeps the
            // busy flag up until a report arrives.
            if (rewardAdCallbacksReceiver) rewardAdCallbacksReceiver->onRewardedVideoClosed(false);
            break;
        case AdReport::Rewarded: OnRewardReceived(); break;
        case AdReport::Hidden: OnRewardedHidden(); break;
        case AdReport::Displayed:
        case AdReport::Clicked: break;
    }
}

void AdsHandler::OnRewardReceived() {
    NotificationHandler::PauseForAds = false;
    // A service may report one showing's reward twice; analytics count it once, as the screen pays it once.
    if (std::exchange(lastRewardAdResult, true)) return;
    // With nobody listening there is nobody to pay, so the showing is not counted in analytics
    // either.
    if (rewardAdCallbacksReceiver) {
        AnalyticsEventsHandler::SendAdWatchedEvent(lastAdPlacement);
        AnalyticsEventsHandler::DesignEvent("ADS", "AdsFinished", lastAdPlacement, true, false);
        rewardAdCallbacksReceiver->onRewardedVideoClosed(true);
    }
    AutoRotateScreen();
}

// After a reward the receiver has already heard `true`, so only an unrewarded closing is told
// here. If the closing comes first, the receiver hears `false` and then `true` from
// `OnRewardReceived`; `lastRewardAdResult` stays false until then, so the late reward still
// passes.
void AdsHandler::OnRewardedHidden() {
    NotificationHandler::PauseForAds = false;
    if (!lastRewardAdResult && rewardAdCallbacksReceiver) {
        rewardAdCallbacksReceiver->onRewardedVideoClosed(false);
        AutoRotateScreen();
    }
    // Done whatever the outcome, to have the next one ready.
    LoadRewardedAd();
}

// Interstitials

void AdsHandler::LoadInterstitial() { Advertisements::Get().Load(interstitialAdUnitId); }

bool AdsHandler::CanShowInterstitial() { return Advertisements::Get().IsReady(interstitialAdUnitId); }

void AdsHandler::ShowInterstitial(std::string_view placement) {
    // The placement is copied into a string, as the view belongs to the caller.
    if (!LocalData::PaidUser && CanShowInterstitial())
        Advertisements::Get().Show(interstitialAdUnitId, std::string(placement));
}

void AdsHandler::SetInterstitialallbackReceiver(InterstitialCallbackReceiver& receiver) {
    interstitialCallbacksReceiver = &receiver;
}

void AdsHandler::ClearInterstitialCallbackReceiver(const InterstitialCallbackReceiver& receiver) {
    if (interstitialCallbacksReceiver == &receiver) interstitialCallbacksReceiver = nullptr;
}

void AdsHandler::OnInterstitialReport(AdReport report) {
    switch (report) {
        case AdReport::Loaded: engine::Log("Interstitial loaded"); break;
        case AdReport::LoadFailed: Start(LoadAfterPause(LoadInterstitial)); break;
        case AdReport::DisplayFailed: LoadInterstitial(); break;
        case AdReport::Hidden:
            // The next one is requested before the receiver is told, so loading does not depend on
            // what the receiver does.
            LoadInterstitial();
            if (interstitialCallbacksReceiver) interstitialCallbacksReceiver->onInterstitialDismissed();
            break;
        case AdReport::Displayed:
        case AdReport::Clicked:
        // Interstitials pay nothing, so a reward report for one is ignored.
        case AdReport::Rewarded: break;
    }
}

}  // namespace game
