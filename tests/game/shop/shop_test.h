/*
 * Gives the shop tests a common starting point and the moves they share: opening the shop,
 * bringing a card within reach and emptying a box. Moves are run as pilot scripts, while texts,
 * items and boxes are read straight from the game's state.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/game_test.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "pilot/targets.h"

namespace game {

/// A player past the tutorials, who has heard of pack offers before.
class ShopTest : public GameTest {
public:
    /// Drags the strip along until the button is within reach, and taps it.
    static void TapOnCard(pilot::Pilot& pilot, const std::string& button) {
        // Gives up after thirty drags and then tries the tap anyway.
        for (int drags = 0; drags < 30 && !pilot::Reachable(Named(button)); ++drags) {
            // A button right of the middle, 640, is drawn in by a drag to the left and any other
            // by one to the right, 340 pixels at a time.
            const int to = pilot::PlaceOf(button).x > 640 ? 300 : 980;
            pilot::RunScript(pilot, fmt::format("press 640 300\nmove {} 300\nwait 0.3\nrelease", to), "drag");
        }
        pilot::RunScript(pilot, "tap " + button, "tap");
    }

protected:
    explicit ShopTest(pilot::PilotSettings settings = {}) : GameTest(std::move(settings)) {
        Play("include veteran\nset dont_remind_rate bool true\nset before_starter_tutor_dlg_complete bool true");
    }

    void OpenShop() { Play("until menu harbor\ntap AddCurrency\nuntil menu shop"); }

    void TapOnCard(const std::string& button) { TapOnCard(pilot, button); }

    void OpenBoxAndTakeAll() { Play("until menu open_lootbox\ntap OpenBox\ntake rewards"); }

    static std::string TextOf(std::string_view label) {
        return engine::PlainText(Named(label).Get<engine::Label>()->Markup());
    }

    static std::vector<InventoryItem> Items() {
        // A copy, hulls first and then cats, so later changes to the inventory do not show in it.
        std::vector<InventoryItem> items = InventoryScript::hullsInventory.itemsList;
        std::ranges::copy(InventoryScript::catsInventory.itemsList, std::back_inserter(items));
        return items;
    }

    // Returned by reference, so that a test can fill the slots itself.
    static auto& Boxes() { return InventoryScript::lootboxesInventory.lootboxesList; }
};

}  // namespace game
