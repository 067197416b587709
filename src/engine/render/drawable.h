#pragma once

#include "engine/scene/component.h"

namespace engine {

class Painter;

/// A component that shows something while it is running.
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type) {
        type.Field("color", &Drawable::color);
        type.Field("order", &Drawable::order);
    }

    virtual void Draw(Painter& painter) = 0;
    /// In the object's own space.
    virtual Rect Bounds() const = 0;

    Color color;
    /// Higher is in front, within the nearest `SortingGroup`. Among equals, later in the tree is in front.
    int order = 0;
};

}  // namespace engine
