#pragma once

#include "game/world/drifting_move_modifier.h"

namespace game {

/// Sways its pig to and fro.
class SinLeftRightMoveModifier final : public DriftingMoveModifier {
public:
    static void Describe(engine::Type<SinLeftRightMoveModifier>& type);

private:
    /// After the mover, whose step it replaces.
    void OnLateUpdate() override;
    float SwingX() const override;

    float amplitudeX = 1;
    float speedX = 1;  // radians a second
};

}  // namespace game
