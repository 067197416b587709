/*
 * Runs the harbor screen: its texts, chests, floating and fight buttons, timers, and the tutorials
 * that start from here. Show can be called again while the harbor is up, and then often just
 * refreshes texts and buttons. It may also hand over to the shipyard or to a dialog before all is
 * shown, so the order of its steps matters. Losing focus stops the timers, and a finished version
 * check starts them again.
 */
#include "game/harbor/harbor_ui_script.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/customization_screen.h"
#include "game/modes/advanture_map_script.h"
#include "game/modes/hunt_tokens.h"
#include "game/modes/map_ui_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/fortune_wheel_floating_btn.h"
#include "game/rewards/lootbox_harbor_chest.h"
#include "game/rewards/missions_float_button.h"
#include "game/rewards/no_place_for_lootboxes_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/sprite_button.h"
#include "game/shop/watch_ads_for_lootbox_floating_btn.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Registry = EscHandlerMainMenu;

bool HasNewItems() {
    // Marks are looked for in cats and hulls alike. The shipyard clears them when it is closed,
    // and the text above the ship changes with them.
    const auto anyNew = [](const ItemsInventory& list) {
        return std::ranges::any_of(list.itemsList, &InventoryItem::isNew);
    };
    return anyNew(InventoryScript::catsInventory) || anyNew(InventoryScript::hullsInventory);
}

bool SlotIsEmpty(int slot) { return InventoryScript::lootboxesInventory.lootboxesList.at(slot).IsEmpty(); }

}  // namespace

ENGINE_COMPONENT(HarborUIScript);

void HarborUIScript::Describe(engine::Type<HarborUIScript>& type) {
    using Self = HarborUIScript;
    type.Extends<BaseUIMenu>();
    type.Field("harborBgAnimator", &Self::harborBgAnimator);
    type.Field("openShipyardBtn", &Self::openShipyardBtn);
    type.Field("aboveShipText", &Self::aboveShipText);
    type.Field("aboveShipUI", &Self::aboveShipUI);
    type.Field("lootboxChestsSlots", &Self::lootboxChestsSlots);
    type.Field("leagueBtnTransform", &Self::leagueBtnTransform);
    type.Field("advantureBtnTransform", &Self::advantureBtnTransform);
    type.Field("openShopBtnTransform", &Self::openShopBtnTransform);
    type.Field("missionsPlace", &Self::missionsPlace);
    type.Field("wheelPlace", &Self::wheelPlace);
    type.Field("adBoxPlace", &Self::adBoxPlace);
    type.Field("starterPackTimer", &Self::starterPackTimer);
    type.Field("starterPackStuff", &Self::starterPackStuff);
    type.Field("RegattaBtnCurrentLeagueTxt", &Self::RegattaBtnCurrentLeagueTxt);
    type.Field("RegattaBtnRankTxt", &Self::RegattaBtnRankTxt);
    type.Field("quickFightTokens", &Self::quickFightTokens);
    type.Field("tokenEmpty", &Self::tokenEmpty);
    type.Field("tokenFull", &Self::tokenFull);
    type.Field("adBoxFloatingBtn", &Self::adBoxFloatingBtn);
    type.Field("fortuneWheelBtn", &Self::fortuneWheelBtn);
    type.Field("dailyMissionsBtn", &Self::dailyMissionsBtn);
    type.Method("OnAdvantureBtnClick", &Self::OnAdvantureBtnClick);
    type.Method("OpenLeagueMap", &Self::OpenLeagueMap);
    type.Method("OpenShipyard", &Self::OpenShipyard);
    type.Method("OnStarterPackBtnClick", &Self::OnStarterPackBtnClick);
    type.Method("UpdateTimers", &Self::UpdateTimers);
}

// The pointer is static and shared by the chests, so it is set when the harbor is created, ahead
// of their use.
void HarborUIScript::OnCreate() { LootboxHarborChest::escHandler = MainMenu(); }

void HarborUIScript::Show(bool goingBack) {
    adBoxFloatingBtn->SetAdsCallbackReceiver();
    // A request for this tutorial works once. It is turned into the real flag here because the
    // steps below already act on InHullFuseTutorial.
    if (std::exchange(shoudStartHullFuseTutor, false)) Registry::InHullFuseTutorial = true;
    ShowTexts();
    if (visible) {
        ShowAllFloatingButtons();
        // The harbor is already up and has neither a new chest nor a tutorial to present, so the
        // refresh was enough. Otherwise the full sequence runs again.
        if (newLootboxesIdxes.empty() && !TutorialNeedsShow()) return;
    }
    // When a tutorial belongs in the shipyard, that screen opens instead and the harbor's own
    // opening is skipped.
    if (EnterShipyardForTutorial()) return;
    StartGetItemTipIfDue();

    BaseUIMenu::Show(goingBack);
    harborBgAnimator->SetBool("visible", true);
    ShowStarterPackBtnIfAvailible();
    ShowAllFloatingButtons();
    RestartTimer();
    // While a tutorial dialog is up, the chests, the fight buttons and the pointer are left for a
    // later Show.
    if (ShowTutorialDialog()) return;

    RefreshLootboxes(false);
    ShowFightButtons();
    PointAtTutorialTarget();
}

void HarborUIScript::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    adBoxFloatingBtn->ClearCallbackReceiver();
    // Has to follow the base Hide: with visible already false, this same call hides the chests
    // instead of showing them.
    RefreshLootboxes(false);
    SetAnimatorBool("league_btn_visible", false);
    SetAnimatorBool("advanture_btn_visible", false);
    HideStarterPackAndAdBoxButtons();
    dailyMissionsBtn->Hide();
    // Show starts the timer again, so nothing ticks for a hidden harbor.
    Cancel("UpdateTimers");
    EndTutorialPointer();

    // OpenShipyard tests this, so a click that arrives while the harbor is closing opens nothing.
    openShipyardBtn->SetEnabled(false);
    harborBgAnimator->SetBool("visible", false);
    aboveShipUI->SetActive(false);
}

void HarborUIScript::ShowTexts() {
    const int league = LocalData::AvatarLvl;
    // The number stops at kLeagueCount even when AvatarLvl is higher.
    RegattaBtnCurrentLeagueTxt->SetText(
        fmt::format("{}: {}", engine::Localize("league"), std::min(league, kLeagueCount)));
    // At kMaxLeague the saved place is not used, and the rank reads 1.
    RegattaBtnRankTxt->SetText(std::to_string(league == kMaxLeague ? 1 : LocalData::CurrentPlaceInLeague.Get()));
    aboveShipText->SetKey(HasNewItems() ? "Harbor_newitems" : "harbor_enter_shipyard");
    aboveShipUI->SetActive(true);
    harborBgAnimator->SetBool("new_items", HasNewItems());
}

void HarborUIScript::ShowFightButtons() {
    const bool busyAshore = Registry::InSetupItemTutorial || Registry::InOpenLootboxTutorial ||
                            Registry::InPensionTutorial || Registry::InHullFuseTutorial ||
                            Registry::InCatFuseTutorial || Registry::InContrTutorial ||
                            CustomizationScreen::inExitShipyardTutorial;
    // The tutorials gathered in busyAshore hide both buttons. The quick-fight tutorial hides only
    // the league button and the league tutorial only the adventure button, so the player is left
    // with the one to press.
    SetAnimatorBool("league_btn_visible", !busyAshore && !Registry::InStartQuickFightTutor);
    SetAnimatorBool("advanture_btn_visible", !busyAshore && !Registry::InStartLeagueTutor);
    ShowHuntTokens(quickFightTokens, tokenFull, tokenEmpty);
}

// Brings each chest in line with its saved slot. With forceVisible, full chests show even if the
// harbor itself is hidden; an empty slot stays hidden either way.
void HarborUIScript::RefreshLootboxes(bool forceVisible) {
    // Hide calls this method too, and must not bring the missions button back.
    if (visible) dailyMissionsBtn->Show();
    for (int slot = 0; slot < kLootboxSlotCount; ++slot) {
        LootboxHarborChest& chest = *lootboxChestsSlots.at(slot);
        if (SlotIsEmpty(slot))
            chest.ClearBox();
        else
            chest.Reset(slot);
        chest.SetVisiblility(!SlotIsEmpty(slot) && (forceVisible || visible));
    }
    // The chain of screens waits for this list to empty, and no chest would ever present these.
    std::erase_if(newLootboxesIdxes,
                  [](int slot) { return slot < 0 || slot >= kLootboxSlotCount || SlotIsEmpty(slot); });
}

// The index must be that of an existing chest, as at() throws on any other.
void HarborUIScript::ShowLootboxLvlUpSequence(int idx) { lootboxChestsSlots.at(idx)->ShowUpgradeSequence(); }

void HarborUIScript::ShowFloatingButtons() {
    if (!visible) return;
    adBoxFloatingBtn->Show();
    fortuneWheelBtn->Show();
}

// ShowFloatingButtons does nothing in a hidden harbor, but the missions button is shown
// regardless, so call this only once the harbor is visible.
void HarborUIScript::ShowAllFloatingButtons() {
    ShowFloatingButtons();
    dailyMissionsBtn->Show();
}

// The fortune wheel goes too, though the missions button does not; Hide takes care of that one
// separately.
void HarborUIScript::HideStarterPackAndAdBoxButtons() {
    adBoxFloatingBtn->Hide();
    fortuneWheelBtn->Hide();
    SetAnimatorBool("starter_btn_visible", false);
}

void HarborUIScript::OnAdvantureBtnClick() {
    if (CustomizationHandler::inFuseProcess || Registry::InDailyMissionTutorial) return;
    SetGetItemTutorCompleteIfActive();
    // With a free slot the map opens at once and the flag is not touched. With the slots full, the
    // first click finds it false, sets it and goes on to the notice; the next click finds it true
    // and opens the map.
    if (InventoryScript::lootboxesInventory.GetEmptySlotIdx() >= 0 || std::exchange(noPlaceForNewBoxShown, true))
        return MainMenu()->AdvantureMap->Show(false);
    NoPlaceForLootboxesMenu::openAdvanture = true;
    MainMenu()->NoPlaceForBoxMenu->Show(false);
}

void HarborUIScript::OpenLeagueMap() { MainMenu()->GameMap->Show(false); }

void HarborUIScript::OpenShipyard() {
    if (openShipyardBtn->IsEnabled()) MainMenu()->ShipyardUI->Show(false);
}

// Time may pass unseen while the game is in the background, so the timer stops here. Regaining
// focus does not restart it; that waits for the version check.
void HarborUIScript::OnFocus(bool focused) {
    if (focused) return;
    Cancel("UpdateTimers");
    // The exchange keeps it to one subscription, however often focus is lost before the time is
    // synced.
    if (!std::exchange(subscribedToEvent, true))
        BackendCommunicationHandler::OnVersionCheckComplete.Subscribe(*this, [this] { OnTimeSynced(); });
}

void HarborUIScript::OnTimeSynced() {
    // If the time is still not synced, the subscription stays and the next version check calls
    // this again. The chests and the starter pack are refreshed in both cases.
    if (BackendCommunicationHandler::instance->TimeSynced()) {
        subscribedToEvent = false;
        BackendCommunicationHandler::OnVersionCheckComplete.Unsubscribe(*this);
    }
    // Chests are reset so that what they show follows the new time; empty slots have nothing to
    // update.
    for (int slot = 0; slot < kLootboxSlotCount; ++slot)
        if (!SlotIsEmpty(slot)) lootboxChestsSlots.at(slot)->Reset(slot);
    ShowStarterPackBtnIfAvailible();
    // A hidden harbor needs no timer, and its next full Show starts one.
    if (visible) RestartTimer();
}

}  // namespace game
