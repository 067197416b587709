/*
 * Keeps the list of live singletons by type, and the scene object that holds those made on demand.
 * `Get` looks here first, and `Claim` checks here before it registers.
 */
#include "game/shell/singletons.h"

#include <stdexcept>
#include <vector>

namespace game {
namespace {

constexpr const char* kContainerName = "Tallowmere(Singletons)";

// Types are compared by value, not by address, since one type may have several `type_info`
// objects.
struct Entry {
    const std::type_info* type;
    engine::Ref<ISingleton> singleton;
};

std::vector<Entry> registry;

}  // namespace

void Singletons::UnregisterAllSingletons() {
    std::erase_if(registry, [](const Entry& entry) {
        const std::string name = engine::TypeInfo::NameOf(*entry.type);
        return name == "SfxManager" || name == "SpecialEffectsHelper";
    });
}

// An entry whose object is gone yields null, just like a missing one.
ISingleton* Singletons::Find(const std::type_info& type) {
    for (const Entry& entry : registry)
        if (*entry.type == type) return entry.singleton;
    return nullptr;
}

void Singletons::Register(const std::type_info& type, engine::Ref<ISingleton> singleton) {
    // Erasing first keeps one entry per type and clears out a dead one.
    std::erase_if(registry, [&](const Entry& entry) { return *entry.type == type; });
    registry.push_back({&type, std::move(singleton)});
}

engine::Object& Singletons::Container() {
    // Reuses a container already in a scene before making another.
    if (!SingletonContainerTransform) SingletonContainerTransform = engine::Scenes::Get().Find(kContainerName);
    if (!SingletonContainerTransform) SingletonContainerTransform = &engine::Object::Create(kContainerName);
    return *SingletonContainerTransform;
}

void Singletons::BroadcastErrorMessage(const std::string& message) {
    if (ExceptionsEnabled) throw std::invalid_argument(message);
    engine::ReportError("{}", message);
}

}  // namespace game
