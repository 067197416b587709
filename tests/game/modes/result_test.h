#pragma once

#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/battle/battle_test.h"
#include "game/modes/league_table.h"
#include "game/modes/league_table_entry.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "pilot/screen.h"

namespace game {

/// A player who has won before, about to finish a fight. Coins that may be doubled are, by the reward screen.
class ResultTest : public BattleTest {
protected:
    ResultTest() {
        LocalData::RubyForBoxOpenTutorReceived = true;
        LocalData::DropGuaranteeUsed = true;
        Play("ship boat 5 cannon");
    }

    static auto& Boxes() { return InventoryScript::lootboxesInventory.lootboxesList; }
    static void PutBoxes(int count, int level = 0) {
        for (int slot = 0; slot < count; ++slot) {
            Boxes()[slot].name = "container";
            Boxes()[slot].secToOpen = 3600;
            Boxes()[slot].lvl = level;
        }
        InventoryScript::SaveLootboxes();
    }
    static int CountItems(int id, int tier) {
        const auto& list = id < ItemId::kFirstCat ? InventoryScript::hullsInventory : InventoryScript::catsInventory;
        return static_cast<int>(std::ranges::count_if(
            list.itemsList, [=](const InventoryItem& item) { return item.GetId() == id && item.tier == tier; }));
    }

    static bool Shown(std::string_view path) { return pilot::IsShown(Named(path)); }
    static std::string TextOf(const engine::Object& label) {
        return engine::PlainText(label.Get<engine::Label>()->Markup());
    }
    /// The rows of the table on screen, from the top as they lie now.
    static std::vector<LeagueTableEntry*> RowsOf(std::string_view menu) {
        auto rows = Named(menu).GetAllInChildren<LeagueTableEntry>();
        std::ranges::sort(rows, std::greater(), [](auto* row) { return row->Owner().Position().y; });
        return rows;
    }
    /// A letter for each row: P a prize, S a ship, Y the player. Lower case is defeated or taken.
    static std::string Outline(std::string_view menu) {
        std::string outline;
        for (const LeagueTableEntry* row : RowsOf(menu)) {
            const bool marked =
                row->Owner().Find(row->isPlayer ? "Sunk" : "Taken")->Get<engine::Drawable>()->color.a == 1;
            const bool own = row->isPlayer && TextOf(*row->Owner().Find("Name")).ends_with("Whiskers");
            outline += (own ? "Yy" : row->isPlayer ? "Ss" : "Pp")[marked];
        }
        return outline;
    }
};

}  // namespace game
