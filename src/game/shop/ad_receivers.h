#pragma once

#include "engine/core/ref.h"

namespace game {

/// Hears of rewarded advertisements. Screens hold an `AdOffer` rather than implement this.
class RewardedAdCallbacksReceiver : public engine::Tracked {
public:
    /// `finished`: it was watched up to the reward.
    virtual void onRewardedVideoClosed(bool finished) = 0;
    virtual void onRewardedVideoLoaded() = 0;

protected:
    ~RewardedAdCallbacksReceiver() = default;
};

class InterstitialCallbackReceiver : public engine::Tracked {
public:
    virtual void onInterstitialDismissed() = 0;

protected:
    ~InterstitialCallbackReceiver() = default;
};

}  // namespace game
