#pragma once

#include "game/world/drifting_move_modifier.h"

namespace game {

/// Flies its pig round a circle. The argument is 0 at the top.
class CircleMoveModifier final : public DriftingMoveModifier {
public:
    static void Describe(engine::Type<CircleMoveModifier>& type);

private:
    /// After the mover, whose step it replaces.
    void OnLateUpdate() override;
    float SwingX() const override;

    float radius = 1;
    float rotationSpeed = 1;  // radians a second
    bool clockWise = false;
};

}  // namespace game
