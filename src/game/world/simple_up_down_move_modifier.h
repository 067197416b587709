#pragma once

#include "game/world/base_movement_modifier.h"

namespace game {

/// Moves its pig up and down at an even pace. The argument runs from 0 at the bottom to 1 at the top.
class SimpleUpDownMoveModifier final : public BaseMovementModifier {
public:
    static void Describe(engine::Type<SimpleUpDownMoveModifier>& type);

    void SetUp() override;

private:
    void OnUpdate() override;

    float amplitudeY = 1;
    float speedY = 1;  // crossings a second
    /// It starts upward.
    bool yDirection = false;

    float origY = 0;
    bool rising = false;
};

}  // namespace game
