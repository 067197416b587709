/*
 * Keeps the copies of one template in a queue of idle ones and a list of those in use, so that
 * they can be used again and again. `Prefill` stores the root and fills the queue, and it has to
 * run before the first `Spawn`, since idle copies hang below that root. `Spawn` moves a copy from
 * the queue to the list, and `PutBack` moves it the other way through `Park`. The two `Read`
 * functions turn scene data into the pool's settings.
 */
#include "game/shell/pool.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"

namespace game {
namespace {

using engine::Object;

template <class Player>
void PlayIfAsked(const Object& instance, ComponentHandling handling) {
    if (Player* player = handling.playOnSpawn ? instance.Get<Player>() : nullptr) player->Play();
}

template <class Player>
void StopIfAsked(const Object& instance, ComponentHandling handling) {
    if (Player* player = handling.stopOnDespawn ? instance.Get<Player>() : nullptr) player->Stop();
}

}  // namespace

void Read(const engine::Attribute& source, DespawnMode& mode) {
    // The index of the choice becomes the enum value, so the words must stand in the order of
    // `DespawnMode`.
    mode = static_cast<DespawnMode>(source.Choice({"Deactivate", "Move"}));
}

void Read(const engine::Attribute& source, ComponentHandling& handling) {
    // Flags that the data leaves out keep their value, so an empty list changes nothing.
    for (const engine::Attribute& flag : source.Items())
        (flag.Choice({"playOnSpawn", "stopOnDespawn"}) == 0 ? handling.playOnSpawn : handling.stopOnDespawn) = true;
}

void Pool::Describe(engine::Type<Pool>& type) {
    type.Field("template", &Pool::source);
    type.Field("mode", &Pool::mode);
    type.Field("despawnPos", &Pool::despawnPos);
    type.Field("size", &Pool::size);
    type.Field("allowGrowth", &Pool::allowGrowth);
    type.Field("debugMessages", &Pool::debugMessages);
    type.Field("audioSourceHandling", &Pool::audioSourceHandling);
    type.Field("particleSystemHandling", &Pool::particleSystemHandling);
}

void Pool::Prefill(Object& root) {
    poolsRoot = &root;
    for (int i = 0; source && i < size; ++i) AddInstance();
}

Object* Pool::Spawn(engine::Vec2 position, engine::Rotation rotation) {
    Object* instance = TakeIdle();
    if (!instance && allowGrowth) {
        // The new copy is parked like any other and then taken from the queue, so it goes through
        // the same steps as an old one.
        AddInstance();
        ++size;
        if (debugMessages) engine::Log("New object of {}added", poolName());
        instance = TakeIdle();
    }
    if (!instance) return nullptr;

    // Placed before it is switched on, so that nothing starts, or leaves a trail, where it last was.
    spawned.emplace_back(instance);
    // With no parent, the local position and rotation set next are those in the scene.
    instance->SetParent(nullptr);
    instance->SetLocalPosition(position);
    instance->SetLocalRotation(rotation);
    instance->SetActive(true);
    PlayIfAsked<engine::AudioSource>(*instance, audioSourceHandling);
    PlayIfAsked<engine::ParticleSystem>(*instance, particleSystemHandling);
    return instance;
}

bool Pool::PutBack(Object& instance) {
    if (std::erase(spawned, &instance) == 0) return false;
    StopIfAsked<engine::AudioSource>(instance, audioSourceHandling);
    StopIfAsked<engine::ParticleSystem>(instance, particleSystemHandling);
    Park(instance);
    return true;
}

void Pool::PutBackAll() {
    // Goes through a copy, because `PutBack` erases from `spawned`.
    for (Object* instance : std::vector(spawned))
        if (instance) PutBack(*instance);
}

void Pool::ClearAndDestroy() {
    while (Object* instance = TakeIdle()) instance->Destroy();
}

void Pool::AddInstance() {
    if (Object* instance = source.Instantiate(&Root())) Park(*instance);
}

Object* Pool::TakeIdle() {
    Object* instance = nullptr;
    // References to copies destroyed while idle are empty; they are dropped until a live one turns
    // up or the queue ends.
    for (; !instance && !despawned.empty(); despawned.pop_front()) instance = despawned.front();
    return instance;
}

void Pool::Park(Object& instance) {
    despawned.emplace_back(&instance);
    if (mode == DespawnMode::Deactivate) instance.SetActive(false);
    instance.SetParent(&Root());
    if (mode == DespawnMode::Move) instance.SetPosition(despawnPos);
}

/// Made with the first instance: most item pools stay empty all through a scene.
Object& Pool::Root() {
    if (!m_Root) m_Root = &Object::Create(poolName() + "_Root", poolsRoot);
    return *m_Root;
}

}  // namespace game
