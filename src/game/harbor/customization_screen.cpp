/*
 * Slides the player's ship between harbor and shipyard, and leads the player through the damage
 * matrix and back out. Show and Hide start a tween of docked, and the late update turns its value
 * into the position and scale of the ship container. BeforeDeactivateSelf finishes the closing: it
 * puts the ship at its harbor place, clears the strip and starts what follows the exit tutorial.
 * The tutorial flags are static because other screens test them. The matrix lesson spans a dialog
 * that hides this screen, so its state has to outlast a Hide.
 */
#include "game/harbor/customization_screen.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/fade.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "game/battle/cat_slot_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/harbor/inventory_strip.h"
#include "game/harbor/strip_items.h"
#include "game/modes/league_table_menu.h"
#include "game/modes/map_scene_manager.h"
#include "game/online/notification_handler.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/icon_tags.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Menus = EscHandlerMainMenu;

// In the order of dmgMatrixRows, since one stage number indexes both. A new tip needs a row at the
// same place.
constexpr std::string_view kMatrixTips[] = {"dmg_matrix_air", "dmg_matrix_water", "dmg_matrix_sub"};

std::string PriceText(int coins) { return IconTag(Icon::Coin) + std::to_string(coins); }

void ClearNewMarks() {
    bool cleared = false;
    // The exchange clears the mark and tells whether it was set. The |= evaluates its right side
    // in each round, so no item is passed over once one has been found, and the inventory is saved
    // only if something changed.
    for (int idx = 0; idx < StripItemCount(); ++idx) cleared |= std::exchange(StripItem(idx).isNew, false);
    if (cleared) InventoryScript::SaveInventory();
}

}  // namespace

ENGINE_COMPONENT(CustomizationScreen);

void CustomizationScreen::Describe(engine::Type<CustomizationScreen>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("berth", &CustomizationScreen::berth);
    type.Field("port", &CustomizationScreen::port);
    type.Field("upgradeZoneCollider", &CustomizationScreen::upgradeZoneCollider);
    type.Field("sellZoneCollider", &CustomizationScreen::sellZoneCollider);
    type.Field("fuseTooltipText", &CustomizationScreen::fuseTooltipText);
    type.Field("fusePriceTxt", &CustomizationScreen::fusePriceTxt);
    type.Field("sellPriceText", &CustomizationScreen::sellPriceText);
    type.Field("dmgMatrixRows", &CustomizationScreen::dmgMatrixRows);
    type.Field("nextRegattaOpponentBtnRect", &CustomizationScreen::nextRegattaOpponentBtnRect);
    type.Method("ProceedDmgMatrixTutor", &CustomizationScreen::ProceedDmgMatrixTutor);
    type.Method("NextEnemyPreview", &CustomizationScreen::NextEnemyPreview);
}

// May be called while the screen is already up. The handler is then refreshed again, but the visit
// is not counted, docked or sounded a second time.
void CustomizationScreen::Show(bool goingBack) {
    Menus& menus = *MainMenu();
    if (Menus::InStartLeagueTutor || Menus::InDailyMissionTutorial || Menus::InGetItemTutorial) {
        // During these tutorials a plain request to open the shipyard is ignored.
        if (!goingBack || visible) return;
        // These tutorials play in the harbor, so a back step has to go on to there.
        menus.RemoveTopElementFromStack();
        return menus.HarborUi->Show(false);
    }

    // Must be read before the base call, which makes the screen visible.
    const bool opens = !visible;
    BaseUIMenu::Show(goingBack);
    CatSlotScript::ItemsDragNDropEnabled = true;
    menus.customizationHandler->OnOpenShipyard();
    if (!opens) return;

    // Coming back from another screen is not a new visit.
    if (!goingBack) LocalData::ShipyardOpenCount += 1;
    Dock(1);
    Singletons::Get<SfxManager>()->PlayShipyardInOutAudio();
    if (inDmgMatirxTutor) {
        // ProceedDmgMatrixTutor adds one before it shows a tip, so -1 leads to row 0. This branch
        // is reached when the screen returns from the dialog that opened the lesson.
        dmgMatirxTutorStage = -1;
        ProceedDmgMatrixTutor();
    } else if (LocalData::ShowDmgMatrixTutor && !CustomizationHandler::InItemTutorial()) {
        StartDmgMatrixTutor();
    }
}

void CustomizationScreen::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    CatSlotScript::ItemsDragNDropEnabled = false;
    MainMenu()->customizationHandler->OnCloseShipyard();
    // Also switches off the colliders of the drop zones, so no zone stays active after closing.
    HideTooltips();
    Dock(0);
    ClearNewMarks();
    Singletons::Get<SfxManager>()->PlayShipyardInOutAudio();
    // The overlay goes at once, but the flag stays set, because BeforeDeactivateSelf needs it to
    // start the league tutorial.
    if (inExitShipyardTutorial) escHandler->TutorBlackout->Hide();
}

void CustomizationScreen::BeforeDeactivateSelf() {
    constexpr float kChainDelay = 0.5f;
    // An inactive screen gets no late updates, so the last position is set by hand. Without this
    // the ship could stop just short of its place in the harbor.
    docked = 0;
    PlaceShip();
    MainMenu()->customizationHandler->strip->DespawnInventoryItems();
    // The exchange ends the exit tutorial and lets the rest run once. On an ordinary closing the
    // method returns here.
    if (!std::exchange(inExitShipyardTutorial, false)) return;
    Menus::InStartLeagueTutor = true;
    MainMenu()->MapSceneMngr->ShowStuffAfterGameplayWithDelay(kChainDelay);
}

void CustomizationScreen::OnLateUpdate() {
    PlaceShip();
    // The port disappears only when the ship has fully arrived: at 0.99 it is still drawn. On
    // closing, visible turns false first, so the port is back before the ship sets off.
    port->alpha = visible && docked == 1 ? 0 : 1;
}

void CustomizationScreen::Dock(float share) {
    // Runs on real time, so docking goes on while game time is slowed or paused.
    TweenField(*this, docked, share, visibilityChangeDuration).With(engine::Ease::InOutQuad).RealTime();
}

/// The berth is part of the layout, so the ship fits between the panels on a screen of any shape.
void CustomizationScreen::PlaceShip() {
    engine::Object& ships = *MainMenu()->customizationHandler->shipsContainer;
    // The harbor place is the parent's origin, so multiplying by docked gives the way between.
    // With the berth at (200, 100) and a scale of 0.8, a docked of 0.5 puts the container at (100,
    // 50) with a scale of 0.9.
    ships.SetLocalPosition(ships.Parent()->ToLocal(berth->Position()) * docked);
    ships.SetLocalScale(engine::Lerp(1.f, berth->WorldScale().y, docked));
}

void CustomizationScreen::ShowFuseTooltip(int price, bool levelsUp) {
    fuseTooltipText->SetKey(levelsUp ? "lvl_up" : "fuse");
    fusePriceTxt->SetText(PriceText(price));
    SetFuseTooltipVisibility(true);
}

void CustomizationScreen::ShowSellTooltip(int price) {
    sellPriceText->SetText(PriceText(price));
    SetSellTooltipVisibility(true);
}

void CustomizationScreen::HideTooltips() {
    SetFuseTooltipVisibility(false);
    SetSellTooltipVisibility(false);
}

void CustomizationScreen::SetFuseTooltipVisibility(bool shown) {
    upgradeZoneCollider->SetEnabled(shown);
    SetAnimatorBool("fuse_tooltip_visible", shown);
}

void CustomizationScreen::SetSellTooltipVisibility(bool shown) {
    sellZoneCollider->SetEnabled(shown);
    SetAnimatorBool("sell_tooltip_visible", shown);
}

// When scaleShipContainer is false the zoom stays as it is, so a zoom that was switched on needs a
// second call with true to end it.
void CustomizationScreen::SetBlackoutVisibility(bool shown, bool scaleShipContainer) {
    SetAnimatorBool("blackout_visible", shown);
    if (scaleShipContainer) SetAnimatorBool("ship_container_zoomed_dnd", shown);
}

void CustomizationScreen::PlayLvlUpProgressBlink() { mAnimator->SetTrigger("progress_lvlup_blink"); }

void CustomizationScreen::StartExitFromShipyardTutor() {
    constexpr int kCutout = 500;
    escHandler->TutorBlackout->PointAt(escHandler->topPanel->backBtn->Owner(), kCutout);
    // From here until the screen is deactivated, NextEnemyPreview does nothing and the harbor
    // keeps its fight buttons hidden.
    inExitShipyardTutorial = true;
}

/// The dialog hides the screen, and the first tip comes when it is shown again.
void CustomizationScreen::StartDmgMatrixTutor() {
    const std::string dialog = "before_dmg_matrix_tutor";
    // The back button stays blocked from here to EndDmgMatrixTutor, through the dialog and the
    // tips.
    inDmgMatirxTutor = HardBackButtonBlocked = true;
    BackButtonVisible = ShopButtonVisible = false;
    DialogsMenu::ForgetComplete(dialog);
    escHandler->dialogsMenu->ShowMapDialog(dialog);
}

void CustomizationScreen::ProceedDmgMatrixTutor() {
    if (!inDmgMatirxTutor) return;
    // The stage runs from -1 to 0, 1 and 2, showing one row each time. The next call makes it 3,
    // which equals the number of tips and ends the lesson.
    if (++dmgMatirxTutorStage >= std::ssize(kMatrixTips)) return EndDmgMatrixTutor();

    const engine::Object& row = *dmgMatrixRows.at(dmgMatirxTutorStage);
    TutorialBlackout& overlay = *escHandler->TutorBlackout;
    overlay.ShowTultip(kMatrixTips[dmgMatirxTutorStage]);
    overlay.SetSquareCutoutOverUiObj(engine::LocalToScreen(row), row.Frame()->Size());
    overlay.Show(false);
}

void CustomizationScreen::EndDmgMatrixTutor() {
    escHandler->TutorBlackout->Hide();
    escHandler->TutorBlackout->HideCurrentTultip();
    // Cleared only at the end, so a lesson that was broken off is started again by a later Show.
    LocalData::ShowDmgMatrixTutor = false;
    LocalData::MatrixDmgTutorComplete = true;
    inDmgMatirxTutor = HardBackButtonBlocked = false;
    BackButtonVisible = ShopButtonVisible = true;
    MainMenu()->customizationHandler->SetExitsVisible(true);
    escHandler->dialogsMenu->ShowMapDialog("after_dmg_matrix_tutor");
}

// The checks keep the player from leaving in the middle of a fusion, an ad pause or a tutorial. At
// kMaxLeague there is no next opponent to show.
void CustomizationScreen::NextEnemyPreview() {
    if (LocalData::AvatarLvl == kMaxLeague || inExitShipyardTutorial || CustomizationHandler::inFuseProcess) return;
    if (NotificationHandler::PauseForAds || CustomizationHandler::InItemTutorial()) return;
    if (Menus::InDailyMissionTutorial || Menus::InItemInfoTutorial) return;
    MainMenu()->LeagueMenu->PreviewLeagueByNum(LocalData::AvatarLvl);
}

}  // namespace game
