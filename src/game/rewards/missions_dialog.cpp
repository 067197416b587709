/*
 * Shows the active missions as pooled rows, together with the lootbox progress and, when the set
 * is empty, the price of another one. UpdateView() rebuilds everything from the saved state, while
 * the smaller Show and Update methods refresh one part after a claim, a purchase or an
 * advertisement. An advertisement passes through three steps: the click handler notes what it is
 * for, KeepAdReward() changes the saved state, and RealAdsCloseHandler() shows the result.
 */
#include "game/rewards/missions_dialog.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/online/analytics_events_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/mission_rewards.h"
#include "game/rewards/missions_controller_script.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/rewards/ui_mission_view.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/icon_tags.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Missions = MissionsControllerScript;

bool InTutorial() { return EscHandlerMainMenu::InDailyMissionTutorial; }

// Claiming takes a mission out of the set, so an empty set counts as fully claimed.
bool AllClaimed() { return Missions::GetActiveMissions().empty(); }

void Report(const std::string& action) {
    AnalyticsEventsHandler::DesignEvent("Missions", "Parameter", action, LocalData::AvatarLvl, true, true);
}

}  // namespace

ENGINE_COMPONENT(MissionsDialog);

void MissionsDialog::Describe(engine::Type<MissionsDialog>& type) {
    using Self = MissionsDialog;
    type.Extends<BaseUIMenu>();
    type.Field("missionsLayout", &Self::missionsLayout);
    type.Field("lootboxEarnedStuff", &Self::lootboxEarnedStuff);
    type.Field("lootboxNotEarnedStuff", &Self::lootboxNotEarnedStuff);
    type.Field("missionsToLootboxProgress", &Self::missionsToLootboxProgress);
    type.Field("missionsToLootboxText", &Self::missionsToLootboxText);
    type.Field("getNewMissionsRubyPrice", &Self::getNewMissionsRubyPrice);
    type.Field("getNewMissionsAdsPrice", &Self::getNewMissionsAdsPrice);
    type.Field("getNewMissionsForAdsContent", &Self::getNewMissionsForAdsContent);
    type.Method("OnClaimLootboxBtnClick", &Self::OnClaimLootboxBtnClick);
    type.Method("OnGetNewMissionSetFoRubyClicked", &Self::OnGetNewMissionSetFoRubyClicked);
    type.Method("OnGetNewMissionSetForAdsClicked", &Self::OnGetNewMissionSetForAdsClicked);
    type.Method("ShowClaimMissionRewardTutor", &Self::ShowClaimMissionRewardTutor);
}

void MissionsDialog::Show(bool goingBack) {
    constexpr float kUntilPointing = 0.5f;  // seconds
    // Comes before the visibility check, so that a call on a dialog already on screen still
    // registers the listener.
    adOffer.Listen();
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    UiMissionView::ParentDialog = this;
    UpdateView();
    closeBtn->interactable = !InTutorial();
    if (InTutorial()) {
        escHandler->TutorBlackout->HideCurrentTultip();
        escHandler->TutorBlackout->HideCurrentHand();
        // Called by name after half a second, so the string has to match the one registered in
        // Describe(). The rows it points at were built by UpdateView() above.
        Call("ShowClaimMissionRewardTutor", kUntilPointing);
    }
    Report("MissionsEnter");
}

void MissionsDialog::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    adOffer.StopListening();
}

void MissionsDialog::UpdateView() {
    // Has to come before the rows are built, as a new day replaces the whole set.
    Missions::RefreshMissionsIfTimeIsUp();
    ClearRows();
    for (const Mission& mission : Missions::GetActiveMissions()) {
        auto* row = PoolsManager::Spawn<UiMissionView>("MissionView");
        if (!row) continue;
        row->Owner().SetParent(missionsLayout.Get(), engine::Keep::LocalPose);
        row->ResetView(mission);
        missionViewsOnScreen.emplace_back(row);
    }
    ShowLootboxProgress();
    ShowNewSetOffers();
    UpdateAdButtons();
}

void MissionsDialog::ClearRows() {
    // The member list is emptied before the first row goes back, so nothing can reach a despawned
    // row through it. Each row leaves the layout first, or the pooled object would remain its
    // child.
    for (const auto& row : std::exchange(missionViewsOnScreen, {})) {
        row->Owner().SetParent(nullptr, engine::Keep::LocalPose);
        PoolsManager::Despawn(row->Owner());
    }
}

void MissionsDialog::ShowLootboxProgress() {
    const int claimed = LocalData::CompleteDailyMissionsCount, needed = Constants::DailyMissionsForLootbox;
    const bool earned = claimed >= needed;
    SetAnimatorBool("claim_lootbox_visible", earned);
    // The bar stops at full while the text goes on counting: 2 of 5 fills 0.4, and 7 of 5 fills 1
    // but reads 7/5.
    missionsToLootboxProgress->fill = std::min(1.f, static_cast<float>(claimed) / needed);
    missionsToLootboxText->SetText(fmt::format("{}/{}", claimed, needed));
    lootboxEarnedStuff->SetActive(earned);
    lootboxNotEarnedStuff->SetActive(!earned);
}

void MissionsDialog::ShowNewSetOffers() {
    SetAnimatorBool("empty_list", AllClaimed());
    // With missions left, the price labels keep their old text; they are written again once the
    // set is empty.
    if (!AllClaimed()) return;
    getNewMissionsRubyPrice->SetText(IconTag(Icon::Ruby) + std::to_string(NewMissionSetRubyPrice()));
    getNewMissionsAdsPrice->SetText(fmt::format("{} {}/{}", IconTag(Icon::Advertisement),
                                                LocalData::AdsGetNewDailyMissionsProgress.Get(),
                                                AdsForNewMissionSet()));
}

void MissionsDialog::UpdateAdButtons() {
    AdOffer::ShowReadiness(*getNewMissionsForAdsContent);
    for (const auto& row : missionViewsOnScreen) row->UpdateChangeButton();
}

// Refreshes the progress and the offers but does not rebuild the rows. The first claim also ends
// the tutorial, whichever mission it was for. Of the two rewards, only the coins are shown as open
// to doubling, which is the fifth argument of SetCurrencyDrop().
void MissionsDialog::OnMissionRewardClaimed(bool paidInRubies) {
    if (!LocalData::DailyMissionTutorComplete) CompleteTutorial();
    ShowLootboxProgress();
    ShowNewSetOffers();
    if (paidInRubies)
        escHandler->dropMenu->SetCurrencyDrop(0, Constants::DailyMissionRubyReward, 0, 0, false);
    else
        escHandler->dropMenu->SetCurrencyDrop(MissionCoinReward(), 0, 0, 0, true);
    escHandler->dropMenu->Show(false);
    Report("GrabReward");
}

void MissionsDialog::OnClaimLootboxBtnClick() {
    const auto box = TakeMissionsLootbox();
    if (!box) return;
    // Taking the box has restarted the count, so the progress is drawn again before the opening
    // screen covers it. SetLootbox() must precede Show(), since it grants the contents and fills
    // the view.
    ShowLootboxProgress();
    OpenLootboxMenuScript& opening = *MainMenu()->TapOnOpenedLootboxMenu;
    opening.SetLootbox(*box, OpenLootboxMenuScript::kNoSlot, false, false);
    opening.Show(false);
    Report("ContainerOpen");
}

void MissionsDialog::OnGetNewMissionSetFoRubyClicked() {
    // No purchase while an advertisement runs: it would fill the set that the advertisement is
    // still counting toward.
    if (!AllClaimed() || adOffer.Watching()) return;
    if (!BuyNewMissionSet()) return MainMenu()->ShowRubyShop();
    escHandler->topPanel->RefreshCurrency();
    Singletons::Get<SfxManager>()->PlayPurchaseRubySound();
    UpdateView();
    Report("AddNewForRuby");
}

void MissionsDialog::OnGetNewMissionSetForAdsClicked() {
    // The purpose changes only when the advertisement is accepted, so a refused tap cannot
    // redirect the reward of one already running.
    if (AllClaimed() && adOffer.Watch(AdPlacement::kNewMissions)) showAdsForGetNewDailySet = true;
}

void MissionsDialog::OnChangeMissionForAdsClick(UiMissionView& row) {
    if (InTutorial() || !adOffer.Watch(AdPlacement::kChangeMission)) return;
    showAdsForGetNewDailySet = false;
    missionToChangeForAds = &row;
}

// Changes the saved state and leaves the outcome in newSetDrawn or swappedIn, without touching the
// screen. If no replacement can be drawn, swappedIn is the row's old mission again.
void MissionsDialog::KeepAdReward() {
    if (showAdsForGetNewDailySet) {
        newSetDrawn = CountAdForNewMissionSet();
    } else if (missionToChangeForAds) {
        swappedIn = Missions::ReplaceActiveMission(missionToChangeForAds->GetMission());
    }
}

void MissionsDialog::RealAdsCloseHandler(bool finished) {
    UpdateAdButtons();
    if (!finished) return;
    if (!showAdsForGetNewDailySet) {
        if (missionToChangeForAds) missionToChangeForAds->FlipTo(swappedIn);
        return;
    }
    // Reading the flag also clears it, so a later advertisement does not rebuild the rows for a
    // set already shown. Without a new set, only the counter moves, say from 1/3 to 2/3.
    std::exchange(newSetDrawn, false) ? UpdateView() : ShowNewSetOffers();
}

void MissionsDialog::ShowClaimMissionRewardTutor() {
    constexpr int kCutout = 400;
    const auto row = std::ranges::find_if(missionViewsOnScreen, [](const auto& view) { return view->IsComplete(); });
    // Checked at this point because the call is delayed: the tutorial may have ended or the rows
    // changed in the meantime.
    if (!InTutorial() || row == missionViewsOnScreen.end()) return;
    escHandler->TutorBlackout->PointAt(*(*row)->claimBtn, kCutout, TutorialBlackout::kFromBelowRight, {50, 0});
}

void MissionsDialog::CompleteTutorial() {
    escHandler->TutorBlackout->Hide();
    LocalData::DailyMissionTutorComplete = true;
    EscHandlerMainMenu::InDailyMissionTutorial = false;
}

}  // namespace game
