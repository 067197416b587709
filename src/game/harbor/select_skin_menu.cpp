/*
 * Lets the player switch the captain between the standard and the VIP skin. LocalData::CapVipSkin
 * holds the choice: SwitchSkin writes it, ShowChoice draws the buttons and checks from it, and the
 * ship is then updated. Show refuses to open outside the harbor or during a tutorial, a fuse, an
 * ad pause or a lootbox timer sequence.
 */
#include "game/harbor/select_skin_menu.h"

#include "game/harbor/customization_handler.h"
#include "game/online/notification_handler.h"
#include "game/rewards/lootbox_info_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Menus = EscHandlerMainMenu;

bool Busy() {
    return CustomizationHandler::inFuseProcess || NotificationHandler::PauseForAds ||
           LootboxInfoMenu::TimerDecreaseSequenceInProgress;
}

// Each tutorial has its own flag, so a new one must be added here or the menu could open in the
// middle of it.
bool InTutorial() {
    return Menus::InSetupItemTutorial || Menus::InStartLeagueTutor || Menus::InStartQuickFightTutor ||
           Menus::InOpenLootboxTutorial || Menus::InPensionTutorial || Menus::InHullFuseTutorial ||
           Menus::InCatFuseTutorial || Menus::InItemSellTutorial || Menus::InGetItemTutorial;
}

}  // namespace

ENGINE_COMPONENT(SelectSkinMenu);

void SelectSkinMenu::Describe(engine::Type<SelectSkinMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("standartBtn", &SelectSkinMenu::standartBtn);
    type.Field("vipBtn", &SelectSkinMenu::vipBtn);
    type.Field("standartSelectdCheck", &SelectSkinMenu::standartSelectdCheck);
    type.Field("vipSelectdCheck", &SelectSkinMenu::vipSelectdCheck);
    type.Method("SwitchSkin", &SelectSkinMenu::SwitchSkin);
}

void SelectSkinMenu::Show(bool goingBack) {
    if (visible || MainMenu()->GetCurrentVisibleScreenId() != "harbor" || Busy() || InTutorial()) return;
    BaseUIMenu::Show(goingBack);
    ShowChoice();
}

void SelectSkinMenu::SwitchSkin(bool isVip) {
    // Stored first, because ShowChoice reads the choice from LocalData.
    LocalData::CapVipSkin = isVip;
    ShowChoice();
    MainMenu()->customizationHandler->UpdateShip(true);
}

// Each skin shows either its button or its check. With the VIP skin on, the standard button and
// the VIP check are active, so the skin in use offers no button.
void SelectSkinMenu::ShowChoice() {
    const bool vip = LocalData::CapVipSkin;
    standartBtn->SetActive(vip);
    standartSelectdCheck->SetActive(!vip);
    vipBtn->SetActive(!vip);
    vipSelectdCheck->SetActive(vip);
}

}  // namespace game
