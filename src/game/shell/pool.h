#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

/// How idle instances are kept out of sight.
enum class DespawnMode { Deactivate, Move };

/// What a pool does with a sound or a particle system on its instances.
struct ComponentHandling {
    bool playOnSpawn = false;
    bool stopOnDespawn = false;
};

void Read(const engine::Attribute& source, DespawnMode& mode);
void Read(const engine::Attribute& source, ComponentHandling& handling);

/// The instances of one template, idle or in use.
class Pool {
public:
    static void Describe(engine::Type<Pool>& type);

    Pool() = default;
    explicit Pool(engine::Template source) : source(std::move(source)), size(1) {}

    const std::string& poolName() const { return source.Name(); }
    int spawnedCount() const { return static_cast<int>(spawned.size()); }
    int leftCount() const { return static_cast<int>(despawned.size()); }
    int totalCount() const { return spawnedCount() + leftCount(); }

    /// Makes the first instances. Idle ones will live under `poolsRoot`.
    void Prefill(engine::Object& poolsRoot);
    /// The instance that has been idle longest, now at the top of the scene. Null when the pool is dry and may not
    /// grow.
    engine::Object* Spawn(engine::Vec2 position, engine::Rotation rotation);
    /// False, and nothing happens, unless the object is one of this pool's in use.
    bool PutBack(engine::Object& instance);
    void PutBackAll();
    void ClearAndDestroy();

private:
    void AddInstance();
    engine::Object* TakeIdle();
    void Park(engine::Object& instance);
    engine::Object& Root();

    engine::Template source;
    DespawnMode mode = DespawnMode::Deactivate;
    engine::Vec2 despawnPos{-100, -100};
    int size = 0;
    bool allowGrowth = true;
    bool debugMessages = true;
    ComponentHandling audioSourceHandling, particleSystemHandling;

    std::deque<engine::Ref<engine::Object>> despawned;
    std::vector<engine::Ref<engine::Object>> spawned;
    engine::Ref<engine::Object> poolsRoot, m_Root;
};

}  // namespace game
