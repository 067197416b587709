#pragma once

#include "engine/scene/component.h"

namespace game {

/// Tries the device's haptics, in the scene VibroTest.
class VibrationDemo : public engine::Component {
public:
    static void Describe(engine::Type<VibrationDemo>& type);

    void Vibrate(int milliseconds);
};

}  // namespace game
