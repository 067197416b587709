/*
 * Sends an effect object back to its pool by a delayed call; InitEffect drops a call still pending
 * first, so a reused object isn't returned by its earlier timer.
 */
#include "game/world/return_particle_sys_to_pool.h"

#include "game/shell/pools_manager.h"

namespace game {

ENGINE_COMPONENT(ReturnParticleSysToPool);

void ReturnParticleSysToPool::Describe(engine::Type<ReturnParticleSysToPool>& type) {
    type.Field("time", &ReturnParticleSysToPool::time);
    type.Method("ReturnSelfToPool", &ReturnParticleSysToPool::ReturnSelfToPool);
}

void ReturnParticleSysToPool::InitEffect() {
    Cancel("ReturnSelfToPool");
    Call("ReturnSelfToPool", time);
}

void ReturnParticleSysToPool::ReturnSelfToPool() { PoolsManager::Despawn(Owner()); }

}  // namespace game
