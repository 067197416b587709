#pragma once

#include <list>
#include <string_view>
#include <unordered_map>

#include "engine/core/event.h"
#include "game/shell/pool.h"

namespace game {

/// Where everything that comes and goes during a scene is taken from and given back to.
class PoolsManager : public engine::Component {
public:
    static void Describe(engine::Type<PoolsManager>& type);

    static PoolsManager& Instance();

    /// Null when the pool is dry. Asking for a pool that the scene lacks is an error, and gives null too.
    static engine::Object* Spawn(std::string_view name, engine::Vec2 position = {}, engine::Rotation rotation = {});
    static engine::Object* Spawn(const engine::Template& source, engine::Vec2 position = {},
                                 engine::Rotation rotation = {}) {
        return Spawn(source.Name(), position, rotation);
    }
    /// Gives the spawned object's `T`.
    template <class T, class Source>
    static T* Spawn(const Source& source, engine::Vec2 position = {}, engine::Rotation rotation = {}) {
        const engine::Object* object = Spawn(source, position, rotation);
        return object ? object->Get<T>() : nullptr;
    }

    /// Does nothing to an object that is not in use from a pool.
    static void Despawn(engine::Object& target);
    /// `delay` is in real seconds.
    static void DespawnWithDelay(engine::Object& target, float delay);
    static void DespawnAll();
    /// Takes everything back and makes way for the next scene's manager.
    static void DestroySelf();

    /// The first pool of that name, or null.
    static Pool* Item(std::string_view name);
    static Pool& CreatePool(const engine::Template& source) { return Instance().RegisterPool(Pool(source)); }
    static void RemovePool(std::string_view name);

    /// Raised once the scene's pools are filled.
    inline static engine::Event<> OnPoolInitiated;

private:
    void OnCreate() override;
    Pool& RegisterPool(Pool pool);
    void Tell(engine::Object& target, std::string_view message) const;
    static engine::Routine DespawnLater(engine::Ref<engine::Object> target, float delay);

    inline static engine::Ref<PoolsManager> instance;

    bool debugMessages = true;
    bool spawnDespawnMessages = true;
    std::list<Pool> pools;
    std::unordered_map<std::string_view, Pool*> poolsByName;
    engine::Ref<engine::Object> poolsRoot;
};

}  // namespace game
