/*
 * Lets an object take the registry's place for its type, at most once.
 */
#include "game/shell/singleton.h"

#include "game/shell/singletons.h"

namespace game {

bool ISingleton::Claim(const engine::Tracked& self) {
    // Gives the most derived type, so call this after construction.
    const std::type_info& type = typeid(*this);
    const ISingleton* holder = Singletons::Find(type);
    if (holder && holder != this) {
        Singletons::BroadcastErrorMessage(fmt::format("Attempted to create multiple singletons of the same type({}).",
                                                      engine::TypeInfo::NameOf(type)));
    }
    // `hasInit` also stops a second claim after the entry was dropped.
    if (holder || hasInit) return false;
    hasInit = true;
    Singletons::Register(type, {this, self});
    return true;
}

}  // namespace game
