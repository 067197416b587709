#pragma once

#include "game/world/return_particle_sys_to_pool.h"

namespace game {

/// A burst whose particles hang in the air for a moment and then fly to one point.
class FuseParticleEffect : public ReturnParticleSysToPool {
public:
    /// Real seconds from the burst until its particles set off.
    static constexpr float kHangTime = 1;

    static void Describe(engine::Type<FuseParticleEffect>& type) { type.Extends<ReturnParticleSysToPool>(); }

    /// Both points are in the world.
    static void Spawn(std::string_view pool, engine::Vec2 position, engine::Vec2 targetPos);

private:
    engine::Routine Gather(engine::Vec2 targetPositon);
};

}  // namespace game
