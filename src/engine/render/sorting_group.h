#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Everything at and below its object is sorted among itself and drawn as one thing, at `order`.
class SortingGroup : public Component {
public:
    static void Describe(Type<SortingGroup>& type) { type.Field("order", &SortingGroup::order); }

    /// Such a group is drawn over the whole world, and its world positions are pixels.
    virtual bool OnScreen() const { return false; }

    int order = 0;
};

}  // namespace engine
