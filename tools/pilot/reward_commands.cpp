#include "pilot/reward_commands.h"

#include "engine/scene/scenes.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/state/local_data.h"

namespace pilot {
namespace {

template <class Menu>
Menu& MenuOfScene() {
    for (const auto& root : engine::Scenes::Get().Roots())
        if (Menu* menu = root->template GetInChildren<Menu>(engine::Include::Inactive)) return *menu;
    throw std::runtime_error("this scene has no such screen");
}

}  // namespace

void OpenLootboxCommand(Pilot&, const Arguments& arguments) {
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
    for (size_t i = 0; i < arguments.Count(); ++i) menu.AddCard(arguments[i]);
    menu.ShowUnlock();
}

}  // namespace pilot
