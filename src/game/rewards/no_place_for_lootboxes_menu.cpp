/*
 * Shows a warning and, once the player confirms it, leads on to the chosen fight screen.
 * OkClicked() only records the consent and goes back; BeforeDeactivateSelf() then opens the
 * adventure map or the quick fight menu, as openAdvanture says.
 */
#include "game/rewards/no_place_for_lootboxes_menu.h"

#include "game/modes/advanture_map_script.h"
#include "game/modes/quick_fight_menu_script.h"
#include "game/shell/esc_handler_main_menu.h"

namespace game {

ENGINE_COMPONENT(NoPlaceForLootboxesMenu);

void NoPlaceForLootboxesMenu::Describe(engine::Type<NoPlaceForLootboxesMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Method("OkClicked", &NoPlaceForLootboxesMenu::OkClicked);
}

void NoPlaceForLootboxesMenu::Show(bool goingBack) {
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    // Cleared at each showing, or an earlier consent would open a fight after a plain dismissal.
    confirmed = false;
}

void NoPlaceForLootboxesMenu::OkClicked() {
    confirmed = true;
    escHandler->BackByStack();
}

void NoPlaceForLootboxesMenu::BeforeDeactivateSelf() {
    if (!confirmed) return;
    if (openAdvanture)
        MainMenu()->AdvantureMap->Show(false);
    else
        MainMenu()->QuickFightMenu->Show(false);
}

}  // namespace game
