/*
 * Keeps the shipyard's strip, info panel and ship in step around one selected index. Opening the
 * shipyard rebuilds the strip and then selects again; later choices come through
 * InventorySelectionChanged, which a tutorial can refuse. Shared static flags for tutorials and
 * fusing decide which requests go through.
 */
#include "game/harbor/customization_handler.h"

#include "game/battle/player_script.h"
#include "game/harbor/customization_screen.h"
#include "game/harbor/damage_matrix_view.h"
#include "game/harbor/inventory_strip.h"
#include "game/harbor/item_description_menu.h"
#include "game/harbor/item_info_panel.h"
#include "game/harbor/strip_items.h"
#include "game/online/notification_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/ui_top_panel.h"

namespace game {

using Menus = EscHandlerMainMenu;

ENGINE_COMPONENT(CustomizationHandler);

void CustomizationHandler::Describe(engine::Type<CustomizationHandler>& type) {
    type.Field("escHandler", &CustomizationHandler::escHandler);
    type.Field("shipsContainer", &CustomizationHandler::shipsContainer);
    type.Field("strip", &CustomizationHandler::strip);
    type.Field("infoPanel", &CustomizationHandler::infoPanel);
    type.Field("dmgMatrix", &CustomizationHandler::dmgMatrix);
    type.Method("ShowSelectedItemDescription", &CustomizationHandler::ShowSelectedItemDescription);
}

void CustomizationHandler::OnOpenShipyard() {
    strip->RebuildInventory();
    UpdateWeaponIndexesOnShip();
    // Passing true gets this selection past a tutorial's hold, and keeps the mere opening from
    // counting as the choice that a fuse tutorial waits for.
    InventorySelectionChanged(selectedItemIdx, true);
    StartTutorials();
    ShowWeaknessTipToBeginners();
}

void CustomizationHandler::OnCloseShipyard() {
    strip->CancelTouches();
    HideDragNDropHand();
    // No slot holds kNoCell, so this puts out the lights.
    HighlightSlotOf(InventoryStrip::kNoCell);
    if (onScreenShip) onScreenShip->HideWeaknessTip(false);
}

void CustomizationHandler::InventorySelectionChanged(int newIdx, bool onOpenShipyard) {
    // An item tutorial freezes the selection, except in the phase in which a fuse tutorial asks
    // the player to select something.
    const bool tutorialHoldsIt = (InItemTutorial() && !FuseTutorInSelectPhase()) || Menus::InItemInfoTutorial;
    if (tutorialHoldsIt && !onOpenShipyard) return;

    selectedItemIdx = newIdx;
    // ShowFuseSequence polls this flag and ends its count early, so that the panel is soon free
    // for the new item.
    if (inFuseProcess) fuseSequenceBreaked = true;
    ShowSelectedItem();
    OfferItemInfoTutorial();
    if (FuseTutorInSelectPhase() && !onOpenShipyard) StartFuseDragPhase();
}

void CustomizationHandler::ShowSelectedItem() {
    strip->Select(selectedItemIdx);
    HighlightSlotOf(selectedItemIdx);
    infoPanel->Show(StripItem(selectedItemIdx));
}

void CustomizationHandler::ShowSelectedItemDescription() {
    if (inFuseProcess || NotificationHandler::PauseForAds || CustomizationScreen::inExitShipyardTutorial) return;
    if (InItemTutorial() || Menus::InStartRegattaAfterContrTutor) return;
    // The info tutorial is not among the refusals above, because opening the description is what
    // completes it.
    if (Menus::InItemInfoTutorial) CompleteItemInfoTutorial();
    escHandler->ItemDescription->UpdateView(StripItem(selectedItemIdx));
    escHandler->ItemDescription->Show(false);
}

void CustomizationHandler::SetExitsVisible(bool shown) {
    escHandler->topPanel->SetBackButtonVisibility(shown);
    escHandler->topPanel->SetAddCurrencyBtnVisibility(shown);
}

}  // namespace game
