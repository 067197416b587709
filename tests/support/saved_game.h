#pragma once

#include <optional>

#include "game/state/game_state.h"
#include "game/state/inventory_script.h"
#include "platform/store/key_value_store.h"
#include "support/temp_folder.h"

/// A fresh install: an empty store in a folder of its own. `InventoryScript::Init` adds the catalogue and a first hull.
class SavedGame {
public:
    SavedGame() { Reopen(); }

    platform::KeyValueStore& Store() { return *store; }

    /// Ends the run and begins another: only what reached the disk is left.
    void Reopen() {
        store.emplace(folder.Path());
        game::ForgetGameState();
    }

    void Restart() {
        Reopen();
        game::InventoryScript::Init();
    }

private:
    TempFolder folder;
    std::optional<platform::KeyValueStore> store;
};
