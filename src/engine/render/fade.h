#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades everything at and below its object.
class Fade : public Component {
public:
    static void Describe(Type<Fade>& type) { type.Field("alpha", &Fade::alpha); }

    float alpha = 1;
};

}  // namespace engine
