/*
 * Three classes reset themselves through `Forget`, while the inventories of `InventoryScript` are
 * overwritten with empty ones and its lootbox index goes to -1, which is no valid index.
 */
#include "game/state/game_state.h"

#include "game/rewards/missions_controller_script.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {

void ForgetGameState() {
    LocalData::Forget();
    PigHuntData::Forget();
    MissionsControllerScript::Forget();
    InventoryScript::hullsInventory = {};
    InventoryScript::catsInventory = {};
    InventoryScript::lootboxesInventory = {};
    InventoryScript::mustShowLootboxOpenByIdx = -1;
}

}  // namespace game
