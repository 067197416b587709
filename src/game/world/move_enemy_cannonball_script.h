#pragma once

#include "game/world/move_ballistic_script.h"

namespace game {

/// Lobs a cannonball at its `firingAngle`, a little short or long of the target.
class MoveEnemyCannonballScript final : public MoveBallisticScript {
public:
    static void Describe(engine::Type<MoveEnemyCannonballScript>& type) { type.Extends<MoveBallisticScript>(); }

    void StartMovement(const engine::Object* target) override;
};

}  // namespace game
