#pragma once

#include "engine/scene/component.h"

namespace game {

/// On a card of the shop: marks where a partition of the strip starts or ends.
class ShopFirstItemOfPartition : public engine::Component {
public:
    static void Describe(engine::Type<ShopFirstItemOfPartition>& type);

    /// The card is shown, and the whole marked span lies between these two world x.
    bool LiesWithin(float screenLeftBound, float screenRightBound) const;

    /// The index of the partition's tab.
    int Type = 0;
    bool isStart = true;

private:
    engine::Ref<engine::Object> LeftEdgeMarker, RightEdgeMarker;
};

}  // namespace game
