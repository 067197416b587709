#pragma once

#include "game/world/move_ballistic_script.h"

namespace game {

/// Sends a torpedo down and then up into the target.
class MoveEnemyTorpedoScript final : public MoveBallisticScript {
public:
    static void Describe(engine::Type<MoveEnemyTorpedoScript>& type) { type.Extends<MoveBallisticScript>(); }

    void StartMovement(const engine::Object* target) override;
};

}  // namespace game
