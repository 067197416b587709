#pragma once

#include "engine/scene/component.h"

namespace game {

/// Incomplete.
class WatchAdsForLootboxFloatingBtn : public engine::Component {
public:
    void Show() {}
    void Hide() {}
    void SetAdsCallbackReceiver() {}
    void ClearCallbackReceiver() {}
};

}  // namespace game
