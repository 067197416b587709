#pragma once

#include "engine/scene/scenes.h"
#include "game/shell/mono_singleton.h"

namespace game {

/// A singleton component whose object survives scene changes.
class PersistentMonoSingleton : public MonoSingleton {
protected:
    void OnInitOrAwake() override { engine::Scenes::Get().Persist(Owner()); }
};

}  // namespace game
