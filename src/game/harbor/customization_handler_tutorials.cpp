// The install, counter, fuse and item-info tutorials. One that lacks its items completes itself.

#include "game/battle/cat_slot_script.h"
#include "game/battle/player_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/customization_screen.h"
#include "game/harbor/inventory_strip.h"
#include "game/harbor/item_info_panel.h"
#include "game/harbor/strip_items.h"
#include "game/harbor/tutorial_picks.h"
#include "game/online/analytics_events_handler.h"
#include "game/online/backend_communication_handler.h"
#include "game/online/tutorial_report.h"
#include "game/shell/connect_tutorial_hand.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/pools_manager.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Menus = EscHandlerMainMenu;

// Canvas units
constexpr int kButtonCutout = 500, kCatCutout = 600, kHullCutout = 800;

// Places count from 1 and the list from 0, so the player in place 5 has index 4 and the next one
// up has index 3, hence the 2. In place 1 the result is -1, which gives kNone, as does a list that
// is too short.
int NextOpponentHullId() {
    const auto& players = BackendCommunicationHandler::instance->LeagueHighscorePlayers();
    const int idx = LocalData::CurrentPlaceInLeague - 2;
    return idx >= 0 && idx < std::ssize(players) ? players[idx].ShipId : ItemId::kNone;
}

/// A slot's origin is at its item's feet.
const engine::Object& MiddleOf(const CatSlotScript& slot) { return *slot.Owner().Find("Shine"); }

}  // namespace

// The item-info tutorial is not counted here. Code that must stay out of its way has to test
// InItemInfoTutorial as well, as NextEnemyPreview does.
bool CustomizationHandler::InItemTutorial() {
    return Menus::InSetupItemTutorial || Menus::InContrTutorial || Menus::InHullFuseTutorial ||
           Menus::InCatFuseTutorial;
}

void CustomizationHandler::StartTutorials() {
    // At kMaxLeague there is no further opponent to go to, so the button is hidden.
    const bool hasOpponents = LocalData::AvatarLvl < kMaxLeague;
    escHandler->ShipyardUI->nextRegattaOpponentBtnRect->SetActive(hasOpponents && !Menus::InHullFuseTutorial);
    // This may run again while a tutorial is under way, so a hand from the last run is removed
    // before a new one is spawned.
    HideDragNDropHand();
    // Has to come before the next test, since InItemTutorial is also true for the two fuse
    // tutorials and would let them through to the install steps.
    if (Menus::InHullFuseTutorial || Menus::InCatFuseTutorial) return StartFuseTutorial();
    if (!InItemTutorial()) return;

    itemsForInstallOnShipIndexes = Menus::InSetupItemTutorial ? PickForInstallTutorial(LocalData::ShowItemInstallTutor)
                                                              : PickForCounterTutorial(NextOpponentHullId());
    ShowNextInstallStep();
}

// The cell's position is read once, at this moment, so call this only when the strip has come to
// rest. That is why the callers run it from the Then of DisableInventoryForTutor.
void CustomizationHandler::ShowDragNDropHand(int idx, const engine::Object& target) {
    itemDragNDropTutorHand =
        PoolsManager::Spawn<ConnectTutorialHand>(ConnectTutorialHand::kTemplate, strip->Cell(idx).Position());
    if (itemDragNDropTutorHand) itemDragNDropTutorHand->SetHandAnimationItemDragNDrop(target.Position());
}

void CustomizationHandler::HideDragNDropHand() {
    // The pointer is cleared as it is read, so a second call does nothing.
    if (ConnectTutorialHand* hand = std::exchange(itemDragNDropTutorHand, nullptr)) hand->TutorialFinished();
}

// Leaves only the first pending item usable, and shows the hand when the strip is ready. With
// nothing pending the callback still runs, and that is where the tutorial gets completed.
void CustomizationHandler::ShowNextInstallStep() {
    const std::vector<int>& pending = itemsForInstallOnShipIndexes;
    strip->DisableInventoryForTutor(pending.empty() ? InventoryStrip::kNoCell : pending.front()).Then(*this, [this] {
        ShowInstallItemTutorialHand();
    });
}

// Points from the first pending item to where it belongs on the ship, which must be on show by
// now.
void CustomizationHandler::ShowInstallItemTutorialHand() {
    const std::vector<int>& pending = itemsForInstallOnShipIndexes;
    const bool installsHull = !pending.empty() && StripItem(pending.front()).IsHull();
    const std::optional<int> slot = pending.empty() ? std::nullopt : PickSlotFor(pending.front());
    // A hull goes to the hull slot and needs no pick, so a missing slot matters for cats alone. A
    // cat that finds no slot ends the whole tutorial, even if more items are pending.
    if (!installsHull && !slot)
        return Menus::InSetupItemTutorial ? CompleteInstallTutorial() : CompleteCounterTutorial();

    ShowDragNDropHand(pending.front(),
                      MiddleOf(installsHull ? *onScreenShip->HullSlot : onScreenShip->GetSlotByIndex(*slot)));
    if (Menus::InSetupItemTutorial)
        ReportTutorialStep(LocalData::SetupCatDndSent, "Install_Cat_Tutor:InstallCatTutorOpenShipyard", "ItemInstall",
                           "InstallCatOpenShipyard");
}

// The install tutorial is over after one installation. The counter tutorial goes on until its list
// is empty: with 4 and 9 pending, installing 4 leaves 9 for the next step. Installing some other
// item removes nothing, and the same step is shown again.
void CustomizationHandler::AdvanceInstallTutorials(int installedIdx) {
    if (!InItemTutorial()) return;
    HideDragNDropHand();
    if (Menus::InSetupItemTutorial) return CompleteInstallTutorial();
    std::erase(itemsForInstallOnShipIndexes, installedIdx);
    itemsForInstallOnShipIndexes.empty() ? CompleteCounterTutorial() : ShowNextInstallStep();
}

void CustomizationHandler::CompleteInstallTutorial() {
    LocalData::ShowItemInstallTutor = ItemId::kNone;
    Menus::InSetupItemTutorial = false;
    AnalyticsEventsHandler::DesignEventGA("Progress:Install_Cat_Tutor:InstallCatTutorComplete");
    AnalyticsEventsHandler::DesignEvent("Tutorials", "ItemInstall", "InstallCatComplete", true, true);

    strip->Unlock();
    escHandler->TutorBlackout->HideCurrentTultip();
    // The exit tutorial two lines down points at the back button, so the button has to be brought
    // back first.
    escHandler->topPanel->SetBackButtonVisibility(true);
    escHandler->ShipyardUI->StartExitFromShipyardTutor();
}

void CustomizationHandler::CompleteCounterTutorial() {
    constexpr engine::Vec2 kHandOffset{-90, 0};
    LocalData::ContrTutorComplete = true;
    LocalData::DiedFromContrTutorOpponent = false;
    LocalData::ContrTutorOpponentSwapped = false;
    // NextEnemyPreview does nothing while this flag is set, so it must be off before the player is
    // sent on to the next opponent.
    Menus::InContrTutorial = false;
    // Takes over from the flag above: OfferItemInfoTutorial tests it too, so the item-info
    // tutorial goes on waiting.
    Menus::InStartRegattaAfterContrTutor = true;

    // The rematch comes next, but the strip may be looked through again.
    strip->DisableCells();
    escHandler->TutorBlackout->PointAt(*escHandler->ShipyardUI->nextRegattaOpponentBtnRect, kButtonCutout,
                                       TutorialBlackout::kFromAboveLeft, kHandOffset);
}

// A fuse tutorial has two phases, selecting the item to improve and dragging another onto it. One
// of the four phase flags is set at a time, and starting again returns to the selection whatever
// phase was reached.
void CustomizationHandler::StartFuseTutorial() {
    const bool hull = Menus::InHullFuseTutorial;
    FuseTutorInSelectHullPhase = hull;
    FuseTutorInSelectCatPhase = !hull;
    FuseTutorInDndHullPhase = FuseTutorInDndCatPhase = false;
    // Also after a step back, such as a declined coin conversion, which opens the shipyard again.
    if (hull) escHandler->TutorBlackout->ShowHullFuseHint(false);

    // For a hull the target is the one on the ship, which exists already. A cat has to be found
    // and there may be none, so the target can be empty.
    const std::optional<int> target = hull ? ShipHullIdx() : PickCatToFuseInto();
    strip->DisableInventoryForTutor(target.value_or(InventoryStrip::kNoCell)).Then(*this, [this, target] {
        // Both the target and something to fuse into it are needed. The target is tested first, so
        // it is not read when empty.
        target&& PickFuseMaterial(*target) ? ShowSelectHand(*target) : SkipFuseTutorial();
    });
}

void CustomizationHandler::ShowSelectHand(int idx) {
    TutorialBlackout& overlay = *escHandler->TutorBlackout;
    const InventoryItem& item = StripItem(idx);
    if (item.IsHull()) {
        overlay.PointAt(onScreenShip->HullSlotTransform(), kHullCutout);
        ReportTutorialStep(LocalData::HullFuseTutorStartSent, "Fuse:FuseHullTutorStart", "ItemFuse", "FuseHullStart");
        return;
    }
    // A cat on the ship is pointed at in its slot, through the middle of the slot rather than its
    // origin. One that is not installed is pointed at in the strip.
    overlay.PointAt(
        IsOnShip(idx) ? MiddleOf(onScreenShip->GetSlotByIndex(item.catData.installedSlotIdx)) : strip->Cell(idx),
        kCatCutout);
    ReportTutorialStep(LocalData::CatFuseTutorStartSent, "Fuse:FuseCatTutorStart", "ItemFuse", "FuseCatStart");
}

void CustomizationHandler::StartFuseDragPhase() {
    // Each exchange moves a select flag over to its drag flag, so the hull or cat choice made at
    // the start carries on and the select phase ends in the same step.
    FuseTutorInDndHullPhase = std::exchange(FuseTutorInSelectHullPhase, false);
    FuseTutorInDndCatPhase = std::exchange(FuseTutorInSelectCatPhase, false);
    escHandler->TutorBlackout->Hide();
    if (FuseTutorInDndHullPhase) {
        escHandler->TutorBlackout->ShowHullFuseHint(true);
        ReportTutorialStep(LocalData::HullFuseTutorSelectSent, "Fuse:FuseHullTutorialSelect", "ItemFuse",
                           "FuseHullSelect");
    } else {
        ReportTutorialStep(LocalData::CatFuseTutorSelectSent, "Fuse:FuseCatTutorialSelect", "ItemFuse",
                           "FuseCatSelect");
    }

    // Picked anew for the item that is selected now, because the first check was made for the
    // suggested target. If nothing fits, the tutorial is closed as skipped.
    const std::optional<int> material = PickFuseMaterial(selectedItemIdx);
    if (!material) return SkipFuseTutorial();
    // The hand leads from the material's cell to the picture in the info panel, so the panel must
    // already show the item to improve.
    strip->DisableInventoryForTutor(*material).Then(
        *this, [this, material] { ShowDragNDropHand(*material, infoPanel->ItemImage()); });
}

// Records the result but leaves the tutorial flags set and the strip locked.
// ShowDialogAfterFuseTutor still has to read which tutorial it was, and LeaveFuseTutorial clears
// up after that.
void CustomizationHandler::CompleteFuseTutorial() {
    escHandler->TutorBlackout->HideCurrentTultip();
    HideDragNDropHand();
    strip->DisableInventoryForTutor(InventoryStrip::kNoCell);
    if (Menus::InHullFuseTutorial) {
        LocalData::HullFuseTutorComplete = true;
        LocalData::ShouldDropCatsForTutor = true;
        ReportTutorialStep(LocalData::HullFuseTutorCompleteSent, "Fuse:FuseHullTutorialComplete", "ItemFuse",
                           "FuseHullComplete");
        return;
    }
    LocalData::ShowCatFuseTutor = false;
    // Once the last step has been reported, completing the tutorial again stops here and sends no
    // second closing event.
    if (LocalData::CatFuseTutorCompleteSent) return;
    ReportTutorialStep(LocalData::CatFuseTutorCompleteSent, "Fuse:FuseCatTutorialComplete", "ItemFuse",
                       "FuseCatComplete");
    AnalyticsEventsHandler::SendTutorCompleteEvent();
}

void CustomizationHandler::ShowDialogAfterFuseTutor() {
    // Read before LeaveFuseTutorial, which clears the flag. Afterwards the cat dialog would be
    // chosen for hulls too.
    const bool hull = Menus::InHullFuseTutorial;
    LeaveFuseTutorial();
    escHandler->dialogsMenu->ShowMapDialog(hull ? "after_hull_fuse_tutor" : "after_cat_fuse_tutor");
}

// Saves the same completion marks as a real fusion; only the dialog is left out.
void CustomizationHandler::SkipFuseTutorial() {
    CompleteFuseTutorial();
    LeaveFuseTutorial();
}

// Clears both tutorials and the four phases at once, so it serves from whatever phase the tutorial
// is left in. Run it last, since it gives back the exits and the strip.
void CustomizationHandler::LeaveFuseTutorial() {
    Menus::InHullFuseTutorial = Menus::InCatFuseTutorial = false;
    FuseTutorInSelectHullPhase = FuseTutorInSelectCatPhase = FuseTutorInDndHullPhase = FuseTutorInDndCatPhase = false;
    SetExitsVisible(true);
    strip->Unlock();
}

// Needs a valid selection. Gadgets are the only items that start this tutorial.
void CustomizationHandler::OfferItemInfoTutorial() {
    if (!LocalData::CanShowItemInfoTutor || !StripItem(selectedItemIdx).IsGadget()) return;
    // The description does not open during another tutorial, so this one waits its turn.
    if (InItemTutorial() || Menus::InStartRegattaAfterContrTutor || CustomizationScreen::inExitShipyardTutorial ||
        LocalData::ShowDmgMatrixTutor)
        return;

    Menus::InItemInfoTutorial = true;
    escHandler->TutorBlackout->PointAt(*infoPanel->itemInfoBtnRect, kButtonCutout, TutorialBlackout::kFromBelowLeft);
    SetExitsVisible(false);
    // The strip stays locked, with no cell left open, until CompleteItemInfoTutorial unlocks it.
    strip->DisableInventoryForTutor(InventoryStrip::kNoCell);
}

void CustomizationHandler::CompleteItemInfoTutorial() {
    Menus::InItemInfoTutorial = false;
    // This is the flag that OfferItemInfoTutorial tests, so clearing it keeps the tutorial from
    // being offered again.
    LocalData::CanShowItemInfoTutor = false;
    LocalData::ItemInfoTutorComplete = true;
    escHandler->TutorBlackout->Hide();
    strip->Unlock();
}

}  // namespace game
