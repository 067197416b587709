#pragma once

#include "game/world/base_movement_modifier.h"

namespace game {

/// Moves its pig up and down on a sine wave.
class SinUpDownMoveModifier final : public BaseMovementModifier {
public:
    static void Describe(engine::Type<SinUpDownMoveModifier>& type);

    void SetUp() override;

private:
    void OnUpdate() override;

    float amplitudeY = 1;
    float speedY = 1;  // radians a second
    float origY = 0;
};

}  // namespace game
