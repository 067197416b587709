/*
 * Lends pooled trail effects to moving objects and sends them back once they have faded.
 */
#include "game/world/shot_trail.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/shell/pools_manager.h"
#include "game/world/return_particle_sys_to_pool.h"

namespace game {

using namespace engine;

namespace {

void SetEmitting(Object& trail, bool emitting) {
    for (TrailRenderer* ribbon : trail.GetAllInChildren<TrailRenderer>()) ribbon->emitting = emitting;
    for (ParticleSystem* particles : trail.GetAllInChildren<ParticleSystem>())
        emitting ? particles->Play() : particles->Stop();
}

}  // namespace

Object* AttachTrail(std::string_view name, Object& carrier) {
    Object* trail = PoolsManager::Spawn(name, carrier.Position(), carrier.WorldRotation());
    if (!trail) return nullptr;
    trail->SetParent(&carrier);
    // A reused trail had its emission switched off by its last release.
    SetEmitting(*trail, true);
    return trail;
}

void ReleaseTrail(Ref<Object>& trail) {
    // Clearing the caller's reference makes a second release do nothing.
    Object* released = std::exchange(trail, nullptr);
    if (!released) return;
    SetEmitting(*released, false);
    // Detached, the trail stays where it is while the carrier moves on or goes away.
    released->SetParent(nullptr);
    released->Get<ReturnParticleSysToPool>()->InitEffect();
}

}  // namespace game
