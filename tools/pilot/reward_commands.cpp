/*
 * Brings up reward boxes and unlock cards without the play that would earn them. `ChestCommand`
 * works on the saved inventory and therefore runs before the start, while the other two fill a
 * menu of the loaded scene, found by `MenuOfScene`, and then show it.
 */
#include "pilot/reward_commands.h"

#include "engine/scene/scenes.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "pilot/pilot.h"

namespace pilot {
namespace {

template <class Menu>
Menu& MenuOfScene() {
    // Inactive objects are searched too, so a menu that is not open yet is found. The first match
    // wins, and the scene keeps ownership of it.
    for (const auto& root : engine::Scenes::Get().Roots())
        if (Menu* menu = root->template GetInChildren<Menu>(engine::Include::Inactive)) return *menu;
    throw std::runtime_error("this scene has no such screen");
}

}  // namespace

void ChestCommand(Pilot& pilot, const Arguments& arguments) {
    using namespace game;
    if (pilot.Started()) throw std::runtime_error("the game has already started");
    const auto number = [&](size_t index) { return engine::ToInt(arguments.Number(index)); };
    Lootbox box{.randItemsCount = 2, .name = "container", .piastres = 100, .imgIdx = number(1), .lvl = number(2)};
    box.leagueNum = LocalData::AvatarLvl;
    box.secToOpen = TimeSpan::Minutes(Constants::LootboxOpenMinForBoxLvl.at(box.lvl)).WholeSeconds();
    // The arguments are slot, picture, level and, optionally, the seconds left. The start is set
    // back to fit: a box that takes 10800 seconds with 600 left began 10200 seconds ago.
    // `secToOpen` must therefore be set first.
    if (arguments.Count() > 3)
        box.openingStartTime = (DateTime::UtcNow() - TimeSpan::Seconds(box.secToOpen - number(3))).Pack();

    InventoryScript::Init();
    // `at` throws for a slot that the list lacks, before anything is saved.
    InventoryScript::lootboxesInventory.lootboxesList.at(number(0)) = box;
    InventoryScript::SaveLootboxes();
}

void OpenLootboxCommand(Pilot&, const Arguments& arguments) {
    // Arguments left out count as 0, so a box can be described by its first few numbers.
    const auto number = [&](size_t index) { return engine::ToInt(arguments.NumberOr(index, 0)); };
    game::Lootbox box;
    box.imgIdx = number(0);
    box.lvl = number(1);
    box.randItemsCount = number(2);
    box.piastres = number(3);
    box.ruby = number(4);
    box.leagueNum = game::LocalData::AvatarLvl;

    auto& menu = MenuOfScene<game::OpenLootboxMenuScript>();
    menu.SetLootbox(box, game::OpenLootboxMenuScript::kNoSlot, false, false);
    menu.Show(false);
}

void UnlockCommand(Pilot&, const Arguments& arguments) {
    auto& menu = MenuOfScene<game::DropPreviewMenu>();
    // Each word is a card of its own, and all are added before the menu is shown.
    for (size_t i = 0; i < arguments.Count(); ++i) menu.AddCard(arguments[i]);
    menu.ShowUnlock();
}

}  // namespace pilot
