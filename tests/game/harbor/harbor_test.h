#pragma once

#include "game/online/online_test.h"
#include "game/shell/scene_order_handler.h"
#include "pilot/screen.h"

namespace game {

/// The whole game for a player who is past the tutorials. It starts with the first command that plays.
class HarborTest : protected WithDataFolder, public GameTest {
protected:
    HarborTest() : GameTest({.dataFolder = dataFolder}) {
        Play("include veteran\nset advanture_stars text 3,3,3,3,3,3,3");
    }

    /// Loads the main menu anew, as the end of a fight does.
    void ReturnFromAFight(int secondsAway = 0) {
        Play(fmt::format("fight hunt\nskip {}\nwait 0.5", secondsAway));
        SceneOrderHandler::instance->LoadLevelAsync(kMapScene, false);
        SceneOrderHandler::instance->AllowSceneActivation();
        Play("until scene Map");
    }

    static Lootbox& Box(int slot) { return InventoryScript::lootboxesInventory.lootboxesList.at(slot); }
};

}  // namespace game
