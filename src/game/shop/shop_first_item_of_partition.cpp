/*
 * Registers a partition marker's fields with the engine by name and tells whether its span is in
 * view; an inactive card's never is, and an edge that just touches a bound counts as outside.
 */
#include "game/shop/shop_first_item_of_partition.h"

#include "engine/scene/object.h"

namespace game {

ENGINE_COMPONENT(ShopFirstItemOfPartition);

void ShopFirstItemOfPartition::Describe(engine::Type<ShopFirstItemOfPartition>& type) {
    type.Field("Type", &ShopFirstItemOfPartition::Type);
    type.Field("isStart", &ShopFirstItemOfPartition::isStart);
    type.Field("LeftEdgeMarker", &ShopFirstItemOfPartition::LeftEdgeMarker);
    type.Field("RightEdgeMarker", &ShopFirstItemOfPartition::RightEdgeMarker);
}

bool ShopFirstItemOfPartition::LiesWithin(float screenLeftBound, float screenRightBound) const {
    return Owner().ActiveSelf() && LeftEdgeMarker->Position().x > screenLeftBound &&
           RightEdgeMarker->Position().x < screenRightBound;
}

}  // namespace game
