/*
 * Gathers a scene's pools under one manager and finds them by name for callers, who use static
 * methods that go through `Instance`. On creation the manager takes over the pools of the lists
 * below it, fills them, and then raises `OnPoolInitiated`. A spawned object comes from the pool of
 * the given name, while a returned one is offered to its namesake first and then to every pool.
 * `DestroySelf` has to come before the next scene's manager takes over.
 */
#include "game/shell/pools_manager.h"

#include "engine/scene/scenes.h"
#include "game/shell/pool_list.h"

namespace game {

using engine::Object;

ENGINE_COMPONENT(PoolList);
ENGINE_COMPONENT(PoolsManager);

void PoolsManager::Describe(engine::Type<PoolsManager>& type) {
    type.Field("debugMessages", &PoolsManager::debugMessages);
    type.Field("spawnDespawnMessages", &PoolsManager::spawnDespawnMessages);
}

PoolsManager& PoolsManager::Instance() {
    // A manager that is found is not remembered: it may be that of a scene on its way out.
    if (PoolsManager* known = instance ? instance.Get() : engine::Scenes::Get().Find<PoolsManager>()) return *known;
    return Object::Create("Pool manager").Add<PoolsManager>();
}

void PoolsManager::OnCreate() {
    instance = this;
    const std::vector<PoolList*> lists = Owner().GetAllInChildren<PoolList>();
    poolsRoot = &Object::Create("Instances", &Owner());
    // The exchange leaves the list's own vector empty, so each pool has one owner.
    for (PoolList* list : lists)
        for (Pool& pool : std::exchange(list->pools, {})) RegisterPool(std::move(pool));
    OnPoolInitiated.Raise();
}

Pool& PoolsManager::RegisterPool(Pool pool) {
    Pool& registered = pools.emplace_back(std::move(pool));
    // The key is a view of the name held by the stored pool, and the value points into a
    // `std::list`, whose elements never move. `emplace` keeps the first entry when a name comes
    // twice.
    poolsByName.emplace(registered.poolName(), &registered);
    registered.Prefill(*poolsRoot);
    return registered;
}

void PoolsManager::RemovePool(std::string_view name) {
    const Pool* removed = Item(name);
    // The entry goes before the pool, since its key views the pool's name.
    Instance().poolsByName.erase(name);
    Instance().pools.remove_if([&](const Pool& pool) { return &pool == removed; });
}

Pool* PoolsManager::Item(std::string_view name) {
    const auto& known = Instance().poolsByName;
    const auto found = known.find(name);
    return found == known.end() ? nullptr : found->second;
}

Object* PoolsManager::Spawn(std::string_view name, engine::Vec2 position, engine::Rotation rotation) {
    Pool* pool = Item(name);
    if (!pool) {
        engine::ReportError("this scene has no pool of '{}'", name);
        return nullptr;
    }
    Object* object = pool->Spawn(position, rotation);
    if (object)
        Instance().Tell(*object, "OnSpawn");
    else if (Instance().debugMessages)
        engine::Log("No such object left");
    return object;
}

void PoolsManager::Despawn(Object& target) {
    PoolsManager& manager = Instance();
    // Sent before `PutBack`, which may switch the object off.
    manager.Tell(target, "OnDespawn");
    if (Pool* namesake = Item(target.name); namesake && namesake->PutBack(target)) return;
    for (Pool& pool : manager.pools)
        if (pool.PutBack(target)) return;
}

void PoolsManager::DespawnWithDelay(Object& target, float delay) { Instance().Start(DespawnLater(&target, delay)); }

engine::Routine PoolsManager::DespawnLater(engine::Ref<Object> target, float delay) {
    co_await engine::RealSeconds(delay);
    // The reference is empty if the object was destroyed during the wait.
    if (target) Despawn(*target);
}

void PoolsManager::DespawnAll() {
    for (Pool& pool : Instance().pools) pool.PutBackAll();
}

void PoolsManager::DestroySelf() {
    // Without this check, `DespawnAll` would find or create a manager just to empty it.
    if (instance) DespawnAll();
    instance = nullptr;
}

void PoolsManager::Tell(Object& target, std::string_view message) const {
    if (spawnDespawnMessages) target.Send(message);
}

}  // namespace game
