#pragma once

#include "game/world/boss_script.h"

namespace game {

/// A boss without tricks, who stands his ground and fires all that he has.
class FatBossScript final : public BossScript {
public:
    static void Describe(engine::Type<FatBossScript>& type) { type.Extends<BossScript>(); }
};

}  // namespace game
