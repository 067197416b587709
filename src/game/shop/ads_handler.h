#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/shop/ad_receivers.h"
#include "platform/ads/advertisements.h"

namespace game {

/// The game's one link to the advertisement service. It keeps a rewarded advertisement loaded, and tells the outcome of
/// a showing to whoever listens by then. It grants nothing itself. Outlives every scene.
class AdsHandler : public engine::Component {
public:
    inline static engine::Ref<AdsHandler> instance;

    static bool CanShowRewardedVideo();
    /// With none ready nothing happens, and no callback follows.
    static void ShowRewardedVideo(std::string_view placement);
    static void SetRewardCallbackReceiver(RewardedAdCallbacksReceiver& receiver);
    /// Leaves another listener in place.
    static void ClearRewardCallbackReceiver(const RewardedAdCallbacksReceiver& receiver);

    static void LoadInterstitial();
    static bool CanShowInterstitial();
    /// Spares anyone who has ever paid.
    static void ShowInterstitial(std::string_view placement);
    static void SetInterstitialallbackReceiver(InterstitialCallbackReceiver& receiver);
    static void ClearInterstitialCallbackReceiver(const InterstitialCallbackReceiver& receiver);

    /// Takes the screen back from an advertisement that may have turned it upright.
    static void AutoRotateScreen();

    bool HasFocus() const { return hasFocus; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override { hasFocus = focused; }

    void OnRewardedReport(platform::AdReport report);
    void OnInterstitialReport(platform::AdReport report);
    engine::Routine LoadAfterPause(void (*load)());

    static void LoadRewardedAd();
    static void OnRewardReceived();
    static void OnRewardedHidden();

    inline static platform::AdUnit rewardedAdUnitId{platform::AdFormat::Rewarded};
    inline static platform::AdUnit interstitialAdUnitId{platform::AdFormat::Interstitial};
    inline static std::string lastAdPlacement;
    inline static engine::Ref<RewardedAdCallbacksReceiver> rewardAdCallbacksReceiver;
    inline static engine::Ref<InterstitialCallbackReceiver> interstitialCallbacksReceiver;
    /// The present showing has earned its reward.
    inline static bool lastRewardAdResult = false;

    bool hasFocus = true;
};

}  // namespace game
