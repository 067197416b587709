/*
 * Gives tests of the harbor's screens a player past the tutorials, short ways to read the
 * inventory and the labels, and scripted steps for opening a menu or an advertisement. The steps
 * build on each other: Open waits for the harbor itself, while WatchAd and LeaveAdEarly expect
 * their button to be on the screen already.
 */
#pragma once

#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/game_test.h"
#include "game/harbor/customization_handler.h"
#include "game/rewards/missions_controller_script.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "pilot/screen.h"

namespace game {

/// A player past every tutorial, on the way to one of the screens that open from the harbor.
class HarborMenusTest : public GameTest {
protected:
    HarborMenusTest() { Play("include veteran"); }

    static auto& Boxes() { return InventoryScript::lootboxesInventory.lootboxesList; }
    static const std::vector<Mission>& Missions() { return MissionsControllerScript::GetActiveMissions(); }
    // Gadgets are included, as they are kept in the cats' inventory.
    static size_t ItemCount() {
        return InventoryScript::catsInventory.itemsList.size() + InventoryScript::hullsInventory.itemsList.size();
    }
    static bool Shown(std::string_view path) { return pilot::IsShown(Named(path)); }
    static std::string TextOf(std::string_view path) {
        return engine::PlainText(Named(path).Get<engine::Label>()->Markup());
    }

    /// Before the start: today's set.
    static void GiveMissions(std::vector<Mission> set) {
        LocalData::ActiveDailyMissions = std::move(set);
        // Stamped as reset just now, the set counts as today's and is not replaced when the harbor
        // starts.
        LocalData::DailyMissionLastResetTime = DateTime::UtcNow();
    }

    void Open(std::string_view button, std::string_view menu) {
        Play(fmt::format("until menu harbor\nwait 1\ntap {}\nuntil menu {}", button, menu));
    }
    void WatchAd(std::string_view button) { Play(fmt::format("tap {}\nuntil menu ad\nwait 6", button)); }
    void LeaveAdEarly(std::string_view button) {
        Play(fmt::format("tap {}\nuntil menu ad\nback\nwait 2", button));
        // An advertisement left early must not leave the wheel or another prize process running.
        EXPECT_FALSE(CustomizationHandler::inFuseProcess);
    }
};

}  // namespace game
