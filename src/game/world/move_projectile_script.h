#pragma once

#include "game/world/base_move_script.h"

namespace game {

/// Carries a shot in a straight line.
class MoveProjectileScript : public BaseMoveScript {
public:
    static void Describe(engine::Type<MoveProjectileScript>& type) { type.Extends<BaseMoveScript>(); }
};

}  // namespace game
