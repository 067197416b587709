/*
 * Leads the player through the tutorials that start at the harbor, driven by the flags in
 * `EscHandlerMainMenu`. For a running tutorial, `ShowTutorialDialog` plays the dialog that is
 * still waiting, `EnterShipyardForTutorial` moves on to the shipyard once that dialog is gone, and
 * `PointAtTutorialTarget` cuts a hole in the dark overlay over the button to press.
 * `EndTutorialPointer` and `SetGetItemTutorCompleteIfActive` take the overlay down again. The
 * steps share that one overlay, so its visibility also tells whether something is being pointed
 * at.
 */
#include <algorithm>

#include "engine/scene/rect_transform.h"
#include "engine/ui/geometry.h"
#include "game/harbor/customization_screen.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/online/tutorial_report.h"
#include "game/rewards/lootbox_harbor_chest.h"
#include "game/rewards/missions_float_button.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/sprite_button.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Registry = EscHandlerMainMenu;

// Diameters of the overlay's cut-outs, in canvas units.
constexpr int kSmallButtonCutout = 400, kChestCutout = 500, kButtonCutout = 600, kWideCutout = 700, kShipCutout = 1200;
/// Room beyond the wheel and the ad box, for the timers under them.
constexpr int kFreeBoxesMargin = 150;

/// Of several that are due, the first one plays.
constexpr struct {
    // A pointer to the flag and not its value, so the constant table sees the flag as it is at the
    // moment of the call.
    const bool* running;
    const char* place;
} kOpeningDialogs[] = {
    {&Registry::InGetItemTutorial, "get_items_tutor"},
    {&Registry::InStartQuickFightTutor, "before_quickfight_tutor"},
    {&Registry::InOpenLootboxTutorial, "before_open_box_tutor"},
    {&Registry::InSetupItemTutorial, "before_install_sniper_tutor"},
    {&Registry::InStartLeagueTutor, "before_league_tutor"},
    {&Registry::InPensionTutorial, "before_pension_tutor"},
    {&Registry::InHullFuseTutorial, "before_hull_fuse_tutor"},
    {&Registry::InCatFuseTutorial, "before_cat_fuse_tutor"},
    {&Registry::InItemSellTutorial, "before_sell_tutor"},
    {&Registry::InContrTutorial, "before_contr_tutor"},
};

/// These go straight from their dialog into the shipyard.
constexpr struct {
    const bool* running;
    const char* dialog;
    // Null where the tutorial enters the shipyard without a tip.
    const char* tip;
} kShipyardTutorials[] = {
    {&Registry::InHullFuseTutorial, "before_hull_fuse_tutor", "hull_fuse_tip"},
    {&Registry::InCatFuseTutorial, "before_cat_fuse_tutor", "cat_fuse_tip"},
    {&Registry::InItemSellTutorial, "before_sell_tutor", nullptr},
};

engine::Vec2 MiddleOf(const engine::Object& object) { return engine::ScreenAreaOf(object).Center(); }

}  // namespace

bool HarborUIScript::InOpeningTutorial() {
    // The get-item, daily mission and contr tutorials don't count here, so
    // `ShowStarterPackBtnIfAvailible` tests them separately.
    return Registry::InStartQuickFightTutor || Registry::InOpenLootboxTutorial || Registry::InSetupItemTutorial ||
           Registry::InStartLeagueTutor || Registry::InPensionTutorial || Registry::InHullFuseTutorial ||
           Registry::InCatFuseTutorial;
}

bool HarborUIScript::TooEarlyForFloatingButtons() {
    return InOpeningTutorial() || CustomizationScreen::inExitShipyardTutorial || !LocalData::PensionTutorComplete;
}

bool HarborUIScript::TutorialNeedsShow() {
    // A tutorial counts for as long as its flag is set, even after its dialog has been played.
    return std::ranges::any_of(kOpeningDialogs, [](const auto& tutorial) { return *tutorial.running; });
}

void HarborUIScript::StartGetItemTipIfDue() {
    constexpr int kDefeatsInARow = 2;
    // The order matters: the exchange runs only when the streak is long enough. With one defeat
    // the session's single tip is not used up; with two it is, and a third defeat in the same
    // session starts nothing.
    if (LocalData::DeathsStreak >= kDefeatsInARow && !std::exchange(getItemTipShownInSession, true))
        Registry::InGetItemTutorial = true;
}

bool HarborUIScript::EnterShipyardForTutorial() {
    for (const auto& [running, dialog, tip] : kShipyardTutorials) {
        // A dialog that is still waiting is left to `ShowTutorialDialog`. Both tables must
        // therefore use the same dialog name for a tutorial, or it could be entered before its
        // dialog or be missed by both methods.
        if (!*running || escHandler->dialogsMenu->HasMapDialog(dialog)) continue;
        if (tip) escHandler->TutorBlackout->ShowTultip(tip);
        MainMenu()->ShipyardUI->Show(false);
        return true;
    }
    return false;
}

bool HarborUIScript::ShowTutorialDialog() {
    for (const auto& [running, place] : kOpeningDialogs) {
        // A running tutorial whose dialog is gone is passed over, so it does not block one further
        // down the table.
        if (!*running || !escHandler->dialogsMenu->HasMapDialog(place)) continue;
        escHandler->dialogsMenu->ShowMapDialog(place);
        // The flag's address identifies the row, which spares the table a column for this one
        // special case.
        if (running == &Registry::InPensionTutorial) escHandler->topPanel->CanShowPensionIndicator();
        return true;
    }
    return false;
}

void HarborUIScript::PointAtTutorialTarget() {
    TutorialBlackout& overlay = *escHandler->TutorBlackout;
    // The first flag that is set wins, so one target is pointed at even if several tutorials are
    // running. The branches that don't enable the shipyard button leave it in the state they found
    // it.
    if (Registry::InStartQuickFightTutor) {
        overlay.PointAt(*advantureBtnTransform, kButtonCutout, TutorialBlackout::kFromAboveRight, {60, 40});
        ReportTutorialStep(LocalData::QuickfightTutorStartSent, "Quick_Fight_Tutor:QuickFightTutorStart", "PigHunt",
                           "PigHuntStart");
    } else if (Registry::InOpenLootboxTutorial) {
        overlay.PointAt(lootboxChestsSlots.front()->Owner(), kChestCutout, TutorialBlackout::kFromAboveRight, {30, 40});
        ReportTutorialStep(LocalData::BoxOpenTutorStartSent, "Open_Lootbox_Tutor:LootboxTutorStart", "LootboxOpen",
                           "LootboxOpenStart");
    } else if (Registry::InStartLeagueTutor) {
        overlay.PointAt(*leagueBtnTransform, kWideCutout, TutorialBlackout::kFromAboveLeft, {-100, 20});
        ReportTutorialStep(LocalData::LeagueTutorStartSent, "League_Fight_Tutor:LeagueTutorStart", "Regatta",
                           "RegattaTutorStart");
    } else if (Registry::InPensionTutorial) {
        overlay.PointAt(*openShopBtnTransform, kButtonCutout, TutorialBlackout::kFromBelowLeft, {-20, -10});
        ReportTutorialStep(LocalData::PensTutorStartSent, "Pension:PensionTutorialStart", "Pension", "PensionStart");
    } else if (Registry::InGetItemTutorial) {
        // No target is given here because this tutorial needs three holes at once, which
        // `OnLateUpdate` places while the overlay is visible.
        overlay.ShowTultip("get_items_tip");
        overlay.Show(false);
    } else if (Registry::InDailyMissionTutorial) {
        openShipyardBtn->SetEnabled(true);
        overlay.PointAt(*missionsPlace, kSmallButtonCutout, TutorialBlackout::kFromBelowRight, {20, -20});
        overlay.ShowTultip("daily_mission_tip");
    } else {
        // This has to come before the return below: with no tutorial left to point at anything,
        // the shipyard must still open.
        openShipyardBtn->SetEnabled(true);
        if (!Registry::InSetupItemTutorial && !Registry::InContrTutorial) return;
        overlay.PointAt(openShipyardBtn->Owner(), kShipCutout, TutorialBlackout::kFromBelowRight, {60, -80});
        if (Registry::InSetupItemTutorial) overlay.ShowTultip("install_cat_tip");
        ReportTutorialStep(LocalData::SetupCatStartSent, "Install_Cat_Tutor:InstallCatTutorStart", "ItemInstall",
                           "InstallCatStart");
    }
}

// The cut-outs keep up with the top bar, which may still be sliding into place.
void HarborUIScript::OnLateUpdate() {
    TutorialBlackout& overlay = *escHandler->TutorBlackout;
    if (!Registry::InGetItemTutorial || !visible || !overlay.visible) return;
    // One hole over the wheel and the ad box: on a squarish screen they stand further apart, so it grows to keep both.
    const engine::Rect wheel = engine::ScreenAreaOf(*wheelPlace), adBox = engine::ScreenAreaOf(*adBoxPlace);
    // Screen areas are in pixels but cut-outs in canvas units, and the wheel, measured both ways,
    // gives the scale. If it is 300 units wide and covers 150 pixels, the scale is 0.5.
    const float pixelsPerUnit = wheel.Size().x / wheelPlace->Frame()->Size().x;
    // A wheel without width on the screen gives a scale of 0; the span then stays 0 and the
    // division is skipped.
    const float span = pixelsPerUnit > 0 ? wheel.Union(adBox).Size().y / pixelsPerUnit : 0;
    // At a scale of 0.5, a union 400 pixels high spans 800 units and gets a hole of 950. One of
    // 200 pixels would get 550, so the lower limit of 700 applies.
    const int freeBoxesCutout = std::max(kWideCutout, static_cast<int>(span) + kFreeBoxesMargin);
    // Three holes, each given as a centre in pixels and a diameter in units: the shop, the
    // adventure button, and the wheel together with the ad box.
    overlay.SetCutoutOverUiObj(MiddleOf(*openShopBtnTransform), kSmallButtonCutout, MiddleOf(*advantureBtnTransform),
                               kButtonCutout, wheel.Union(adBox).Center(), freeBoxesCutout);
}

void HarborUIScript::EndTutorialPointer() {
    TutorialBlackout& overlay = *escHandler->TutorBlackout;
    // A tutorial's dialog hides the harbor too, before anything has been pointed at.
    if (!overlay.visible) return;
    // Reaching the quick fight or league screen is reported as a step. The setup and contr
    // tutorials just lose the overlay, and any other tutorial returns with the overlay still up.
    if (Registry::InStartQuickFightTutor)
        ReportTutorialStep(LocalData::QuickfightOpenMenuSent, "Quick_Fight_Tutor:QuickFightTutorOpenQuickFightScreen");
    else if (Registry::InStartLeagueTutor)
        ReportTutorialStep(LocalData::LeagueTutorOpenTableSent, "League_Fight_Tutor:LeagueTutorOpenLeagueTable",
                           "Regatta", "RegattaScreenOpen");
    else if (!Registry::InSetupItemTutorial && !Registry::InContrTutorial)
        return;
    overlay.Hide();
}

void HarborUIScript::SetGetItemTutorCompleteIfActive() {
    // The flag is cleared first because `ShowStarterPackBtnIfAvailible` below refuses while it is
    // set. A repeated call finds it false and changes nothing.
    if (!std::exchange(Registry::InGetItemTutorial, false)) return;
    // Starting from -1 and not 0 puts the next tip one defeat further away: the count has to climb
    // by three to reach the two that `StartGetItemTipIfDue` asks for.
    LocalData::DeathsStreak = -1;
    escHandler->TutorBlackout->Hide();
    escHandler->TutorBlackout->HideCurrentTultip();
    // The tip can also be completed while the harbor is hidden; its buttons are then left alone.
    if (!visible) return;
    openShipyardBtn->SetEnabled(true);
    aboveShipUI->SetActive(true);
    ShowStarterPackBtnIfAvailible();
    dailyMissionsBtn->Show();
}

}  // namespace game
