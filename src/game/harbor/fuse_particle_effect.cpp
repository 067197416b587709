/*
 * Plays a pooled burst and then draws its particles to a target, by way of a routine that Spawn
 * starts on the new effect.
 */
#include "game/harbor/fuse_particle_effect.h"

#include "engine/render/particle_system.h"
#include "game/shell/pools_manager.h"

namespace game {

ENGINE_COMPONENT(FuseParticleEffect);

void FuseParticleEffect::Spawn(std::string_view pool, engine::Vec2 position, engine::Vec2 targetPos) {
    auto* effect = PoolsManager::Spawn<FuseParticleEffect>(pool, position);
    if (!effect) return;
    effect->InitEffect();
    effect->Start(effect->Gather(targetPos));
}

engine::Routine FuseParticleEffect::Gather(engine::Vec2 targetPositon) {
    co_await engine::RealSeconds(kHangTime);
    engine::ParticleSystem& system = *Owner().Get<engine::ParticleSystem>();
    // No new particles may appear during the flight.
    system.Stop();
    for (float t = 0; t < 1; t += engine::Time::RealDelta()) {
        for (engine::Particle& particle : system.Particles())
            particle.position = Lerp(particle.position, targetPositon, t);
        co_await engine::NextFrame();
    }
}

}  // namespace game
