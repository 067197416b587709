#pragma once

#include "engine/scene/scenes.h"

namespace game {

/// Makes `self` the one instance of its class, on an object that survives scene changes. If there already is one, the
/// newcomer's object is destroyed and the result is false.
template <class T>
bool BecomePersistent(T& self, engine::Ref<T>& instance) {
    if (instance) {
        self.Owner().Destroy();
        return false;
    }
    instance = &self;
    engine::Scenes::Get().Persist(self.Owner());
    return true;
}

}  // namespace game
