#pragma once

#include <gtest/gtest.h>

#include "engine/ui/geometry.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/player_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/inventory_strip.h"
#include "game/harbor/strip_items.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "pilot/pilot.h"
#include "pilot/script.h"
#include "pilot/targets.h"
#include "support/scene_helpers.h"
#include "support/temp_folder.h"

namespace game {

inline InventoryItem Hull(int id, int tier, PerSlot<bool> slots = {true}, bool selected = false) {
    InventoryItem hull;
    hull.tier = tier;
    hull.hullData = {.id = id, .activeSlots = slots, .selected = selected};
    return hull;
}

inline InventoryItem Cat(int id, int tier, int slot = -1) {
    InventoryItem cat;
    cat.tier = tier;
    cat.catData = {.id = id, .installedSlotIdx = slot};
    return cat;
}

/// The real game, on a data folder that outlasts it. Places are pixels.
class ShipyardTest : public testing::Test, protected SceneHelpers {
protected:
    void Launch() { pilot.emplace(pilot::PilotSettings{.dataFolder = folder.Path() / "data", .language = language}); }
    void Play(std::string_view script) { pilot::RunScript(*pilot, script, "script"); }

    /// A player past every tutorial who owns just these items, which are to be given in the strip's order.
    void Own(const std::vector<InventoryItem>& items, int coins = 0) {
        Launch();
        Play("include veteran");
        InventoryScript::Init();
        InventoryScript::hullsInventory.itemsList.clear();
        for (const InventoryItem& item : items)
            (item.IsHull() ? InventoryScript::hullsInventory : InventoryScript::catsInventory)
                .itemsList.push_back(item);
        InventoryScript::SaveInventory();
        LocalData::Coins = coins;
    }

    static CustomizationHandler& Handler() { return *Named("Shipwright").Get<CustomizationHandler>(); }
    static const ShipSetupData& SavedShip() { return LocalData::PlayerShipSetup.Get(); }

    static engine::Vec2 Cell(int idx) { return engine::LocalToScreen(Handler().strip->Cell(idx)); }
    static engine::Vec2 Slot(int slot) {
        return engine::LocalToScreen(Handler().onScreenShip->GetSlotByIndex(slot).Owner(), {0, 0.3f});
    }
    static engine::Vec2 HullSlot() { return engine::LocalToScreen(Handler().onScreenShip->HullSlotTransform()); }
    static engine::Vec2 FuseZone() { return pilot::PlaceOf("FuseZone"); }
    static engine::Vec2 SellZone() { return pilot::PlaceOf("SellZone"); }
    static engine::Vec2 Nowhere() { return pilot::PlaceOf("Boathouse/Room/Barrel"); }

    /// Swipes down, as it takes to lift an item out of the strip, and holds the item over `to`.
    void Carry(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f) {
        pilot->Press(from);
        pilot->MoveTo(from + engine::Vec2{0, -40}, seconds / 2);
        pilot->MoveTo(to, seconds);
        pilot->Wait(seconds);
    }
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        Carry(from, to);
        pilot->Release();
        pilot->Wait(0.4f);
    }

    TempFolder folder;
    /// The device's, for the next launch.
    std::string language = "en";
    std::optional<pilot::Pilot> pilot;
};

}  // namespace game
