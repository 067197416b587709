#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades everything at and below its object.
class Fade : public Component {
public:
    static void Describe(Type<Fade>& type) {
        type.Field("alpha", &Fade::alpha);
        type.Field("touchable", &Fade::touchable);
    }

    float alpha = 1;
    /// While this is false, or all has faded away, touches pass through everything at and below the object.
    bool touchable = true;
};

}  // namespace engine
