#pragma once

namespace game {

/// Drops all saved state that is held in memory, as if the game had just started: the store is read again from here on.
/// Items and lootboxes come back with `InventoryScript::Init`.
void ForgetGameState();

}  // namespace game
