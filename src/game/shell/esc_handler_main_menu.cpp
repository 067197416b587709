/*
 * Keeps the main-menu scene's top bar, back steps and unasked screens in line with the tutorial
 * that is running. A menu that opens goes through AddMenuToStack and one that is left goes through
 * BackByStack; both set the bar for the menu in question and give the map scene manager a chance
 * to show the league end. The static phase flags are read through one table, so that buttons and
 * back key follow the same rules. Nothing here watches the flags: after a change the bar keeps its
 * buttons until a menu is next opened or left.
 */
#include "game/shell/esc_handler_main_menu.h"

#include <algorithm>

#include "game/battle/cat_slot_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/customization_screen.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/harbor/inventory_ui_item.h"
#include "game/harbor/item_description_menu.h"
#include "game/harbor/prestige_confirm_menu.h"
#include "game/harbor/select_skin_menu.h"
#include "game/modes/advanture_map_script.h"
#include "game/modes/league_end_menu_script.h"
#include "game/modes/league_table_menu.h"
#include "game/modes/map_scene_manager.h"
#include "game/modes/map_ui_script.h"
#include "game/modes/quick_fight_menu_script.h"
#include "game/online/feedback_menu_script.h"
#include "game/online/gdpr_menu.h"
#include "game/online/issue_msg_menu.h"
#include "game/online/notification_handler.h"
#include "game/online/profile_load_menu.h"
#include "game/online/rate_dialog_script.h"
#include "game/rewards/fortune_wheel_menu.h"
#include "game/rewards/lootbox_info_menu.h"
#include "game/rewards/no_place_for_lootboxes_menu.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/shop/get_item_for_ad_menu.h"
#include "game/shop/shop_dialog.h"
#include "game/shop/starter_pack_menu_script.h"

namespace game {
namespace {

using Registry = EscHandlerMainMenu;

// The menu id at which a back step asks about quitting. It also stands for an empty stack in
// GetCurrentVisibleScreenId.
constexpr std::string_view kRootId = "harbor";

/// The ways out that a tutorial phase closes.
enum Exit { kShopButton = 1, kBackButton = 2, kSettings = 4, kBackKey = 8, kEveryExit = 15 };

// Each row points at a flag instead of copying it, so the table is constant while the answer
// follows the flag's present value. A new phase needs a row here, or it will close no exit and
// AnyTutorialRuns will miss it.
constexpr struct {
    const bool* running;
    int closes;
} kTutorialPhases[] = {
    {&Registry::InStartQuickFightTutor, kEveryExit},
    {&Registry::InStartLeagueTutor, kEveryExit},
    {&Registry::InOpenLootboxTutorial, kEveryExit},
    {&Registry::InSetupItemTutorial, kEveryExit},
    {&Registry::InPensionTutorial, kBackButton | kSettings | kBackKey},
    {&Registry::InHullFuseTutorial, kEveryExit},
    {&Registry::InCatFuseTutorial, kEveryExit},
    {&Registry::InItemSellTutorial, kEveryExit},
    {&Registry::InGetItemTutorial, kSettings | kBackKey},
    {&Registry::InDailyMissionTutorial, kEveryExit},
    {&Registry::InContrTutorial, kShopButton | kBackButton | kBackKey},
    {&Registry::InStartRegattaAfterContrTutor, kBackKey},
    {&Registry::InItemInfoTutorial, kBackKey},
};

// Phases add up: one running row with the exit's bit is enough to close it. With InGetItemTutorial
// alone the mask is 4 + 8 = 12, so 12 & 8 closes the back key while 12 & 1 is 0 and leaves the
// shop button open.
bool TutorialCloses(Exit exit) {
    return std::ranges::any_of(kTutorialPhases,
                               [exit](const auto& phase) { return *phase.running && phase.closes & exit; });
}

// Until the opening chain of screens is done, every exit counts as closed, whatever the tutorials
// say.
bool IsOpen(Exit exit) { return Registry::RequiredStuffShown && !TutorialCloses(exit); }

/// A lesson runs from the moment that the next harbor is bound to begin it.
bool AnyTutorialRuns() {
    // This flag has no row in the table because it closes no exit; it matters just for screens
    // that would open unasked.
    return HarborUIScript::shoudStartHullFuseTutor ||
           std::ranges::any_of(kTutorialPhases, [](const auto& phase) { return *phase.running; });
}

/// A fuse, an advertisement or a reward sequence holds the screens where they are.
bool Busy(const Registry& menus) {
    return menus.inMatchmaking || CustomizationHandler::inFuseProcess || NotificationHandler::PauseForAds ||
           LootboxInfoMenu::TimerDecreaseSequenceInProgress;
}

}  // namespace

ENGINE_COMPONENT(EscHandlerMainMenu);

void EscHandlerMainMenu::Describe(engine::Type<EscHandlerMainMenu>& type) {
    type.Extends<EscHandler>();
    type.Field("MapSceneMngr", &Registry::MapSceneMngr);
    type.Field("HarborUi", &Registry::HarborUi);
    type.Field("TapOnOpenedLootboxMenu", &Registry::TapOnOpenedLootboxMenu);
    type.Field("GetItemForAd", &Registry::GetItemForAd);
    type.Field("ExitConfirmMenu", &Registry::ExitConfirmMenu);
    type.Field("NoInternet", &Registry::NoInternet);
    type.Field("GameMap", &Registry::GameMap);
    type.Field("LeagueEndMenu", &Registry::LeagueEndMenu);
    type.Field("LeagueMenu", &Registry::LeagueMenu);
    type.Field("PrestigeConfirm", &Registry::PrestigeConfirm);
    type.Field("customizationHandler", &Registry::customizationHandler);
    type.Field("ShipyardUI", &Registry::ShipyardUI);
    type.Field("ItemDescription", &Registry::ItemDescription);
    type.Field("SelectSkinMenu", &Registry::SelectSkinMenu);
    type.Field("IssueMassagesMenu", &Registry::IssueMassagesMenu);
    type.Field("RestoreCloudSaveMenu", &Registry::RestoreCloudSaveMenu);
    type.Field("GDPR", &Registry::GDPR);
    type.Field("FeedbackScreen", &Registry::FeedbackScreen);
    type.Field("RateDialog", &Registry::RateDialog);
    type.Field("AdvantureMap", &Registry::AdvantureMap);
    type.Field("QuickFightMenu", &Registry::QuickFightMenu);
    type.Field("LootboxInfoMenu", &Registry::LootboxInfoMenu);
    type.Field("FortuneWheel", &Registry::FortuneWheel);
    type.Field("NoPlaceForBoxMenu", &Registry::NoPlaceForBoxMenu);
    type.Field("ShopMenu", &Registry::ShopMenu);
    type.Field("StarterPack", &Registry::StarterPack);
}

// Asks the table alone, without RequiredStuffShown, so before the opening chain ends this can be
// false while the other exits are still closed.
bool EscHandlerMainMenu::TutorialBlocksSettings() { return TutorialCloses(kSettings); }

// Replaces the base class's test of BackBtnBlocked: in this scene the phase table and
// RequiredStuffShown decide.
bool EscHandlerMainMenu::BackKeyAllowed() const { return IsOpen(kBackKey); }

void EscHandlerMainMenu::AddMenuToStack(BaseUIMenu& menu) {
    // The bar is set even when Push refuses a menu that is on top already, so showing the same
    // menu again refreshes its buttons. The league end is tried for a newly pushed menu only.
    SetTopPanelFrom(menu);
    if (Push(menu)) MapSceneMngr->TryShowLeagueEndByTimeoutIfNeeded();
}

void EscHandlerMainMenu::BackByStack() {
    // Debounce comes last because asking it starts the pause: a step refused for an empty stack or
    // a busy screen must not use it up.
    if (!Top() || Busy(*this) || !Debounce()) return;
    InventoryUIItem::backButtonClicked = CatSlotScript::backButtonClicked = true;
    // The harbor is the bottom of the stack and is never unwound; the quit question opens over it.
    if (Top()->menuId == kRootId) return ExitConfirmMenu->Show(false);

    // Unwind may drop several menus at once, so the bar has to be set from the menu it returns,
    // not from the one that stood just below.
    BaseUIMenu& menu = Unwind(*HarborUi);
    SetTopPanelFrom(menu);
    // While the chain of screens runs, it is the chain that brings the harbor.
    if (menu.menuId != kRootId || RequiredStuffShown) menu.Show(true);
    MapSceneMngr->TryShowLeagueEndByTimeoutIfNeeded();
}

// Callers get an id even before the first menu has been pushed.
std::string EscHandlerMainMenu::GetCurrentVisibleScreenId() const {
    return Top() ? Top()->menuId : std::string(kRootId);
}

bool EscHandlerMainMenu::MayOpenUnasked(std::initializer_list<std::string_view> over) const {
    // These gates come before the list: a screen named in `over` still gets false while any of
    // them holds.
    if (!RequiredStuffShown || Busy(*this) || AnyTutorialRuns() || TutorBlackout->visible) return false;
    // An empty list allows nothing. With {"harbor"} the answer is true at the harbor and also
    // while the stack is empty.
    return std::ranges::find(over, GetCurrentVisibleScreenId()) != over.end();
}

void EscHandlerMainMenu::ShowRubyShop() {
    // The section is a static of the dialog, so it has to be in place before Show.
    ShopDialog::anchorSection = ShopDialog::kRubiesSection;
    ShopMenu->Show(false);
}

void EscHandlerMainMenu::SetTopPanelFrom(const BaseUIMenu& menu) {
    // Two conditions must agree: the menu wants the button, and no running phase closes that exit.
    topPanel->SetAddCurrencyBtnVisibility(menu.ShopButtonVisible && IsOpen(kShopButton));
    topPanel->SetBackButtonVisibility(menu.BackButtonVisible && IsOpen(kBackButton));
    // Depends on the menu alone; the tutorials' say over settings is given by
    // TutorialBlocksSettings.
    topPanel->SetSettingsBtnVisibility(menu.menuId == kRootId);
    topPanel->SetCurrencyVisibility(menu.CurrencyVisible);
    topPanel->SetStrengthVisibility(menu.StrengthVisible);
    ShowTopPanelFor(menu);
}

}  // namespace game
