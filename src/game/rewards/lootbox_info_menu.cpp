/*
 * Runs the details screen of one slot by sorting its box into one of five states and deriving the
 * animator flags, buttons and prices from that. An action that needs the server's clock sets a
 * flag while the clock is unknown, and TimeSyncComplete replays it. Changes go straight into the
 * shared inventory, so the harbor has to be refreshed after them. An advertisement first takes its
 * minutes off the box, and the countdown that shows this plays once the advertisement has closed
 * and the time is known. That countdown and the upgrade effect share one routine handle, and
 * EndSequence clears up after both.
 */
#include "game/rewards/lootbox_info_menu.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/online/analytics_events_handler.h"
#include "game/online/backend_communication_handler.h"
#include "game/online/tutorial_report.h"
#include "game/rewards/lootbox_harbor_chest.h"
#include "game/rewards/lootbox_view.h"
#include "game/rewards/missions_controller_script.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/icon_tags.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shell/time_texts.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Backend = BackendCommunicationHandler;
using Missions = MissionsControllerScript;

/// From the start of the timer to the tutorial's dialog, in seconds.
constexpr float kSpeedupDialogDelay = 0.33f;

enum class State { Loading, Error, Opening, Queued, Closed };

// The order of the checks matters: without a known clock even a box whose timer runs counts as
// Loading or Error, since its remaining time can't be relied on. Queued means that some other slot
// holds the running timer.
State StateOf(const Lootbox& box) {
    if (Backend::instance->CheckVersionInProgress()) return State::Loading;
    if (!Backend::instance->TimeSynced()) return State::Error;
    if (box.IsOpening()) return State::Opening;
    return InventoryScript::lootboxesInventory.GetOpeningSlotIdx() >= 0 ? State::Queued : State::Closed;
}

bool InTutorial() { return EscHandlerMainMenu::InOpenLootboxTutorial; }

// The step is appended to both names: "Opening" gives "Open_Lootbox_Tutor:LootboxTutorOpening" and
// "LootboxOpenOpening".
void ReportStep(Saved<bool>& sent, const std::string& step) {
    ReportTutorialStep(sent, "Open_Lootbox_Tutor:LootboxTutor" + step, "LootboxOpen", "LootboxOpen" + step);
}

std::string PriceText(std::string_view key, int rubies) {
    return fmt::format("{} {}{}", engine::Localize(key), IconTag(Icon::Ruby), rubies);
}

std::string TimerText(std::string_view color, int seconds) {
    return fmt::format("{}<{}>{}", IconTag(Icon::Timer), color, FormatTimeSpan(seconds));
}

constexpr int kNotWorthASpeedup = 5;  // seconds left

/// The last second stays, for the chest to count off.
void TakeOffTimer(Lootbox& box, int seconds) {
    // The start and the seconds left must move together, or the next reading of the clock would
    // bring the old time back. Taking 1800 off a box started at 12:00 moves its start to 11:30;
    // with 600 seconds left, the result is 1, not -1200.
    if (const auto start = DateTime::Unpack(box.openingStartTime))
        box.openingStartTime = (*start - TimeSpan::Seconds(seconds)).Pack();
    box.secLeftToOpen = std::max(1, box.secLeftToOpen - seconds);
}

}  // namespace

ENGINE_COMPONENT(LootboxInfoMenu);

void LootboxInfoMenu::Describe(engine::Type<LootboxInfoMenu>& type) {
    using Self = LootboxInfoMenu;
    type.Extends<BaseUIMenu>();
    type.Field("speedupForAdsBtn", &Self::speedupForAdsBtn);
    type.Field("speedupForRubyBtn", &Self::speedupForRubyBtn);
    type.Field("upgradeBtn", &Self::upgradeBtn);
    type.Field("timeToOpen", &Self::timeToOpen);
    type.Field("openingTimer", &Self::openingTimer);
    type.Field("title", &Self::title);
    type.Field("openBoxWhileOtherInProgressPrice", &Self::openBoxWhileOtherInProgressPrice);
    type.Field("upgradePrice", &Self::upgradePrice);
    type.Field("startOpenBtnRect", &Self::startOpenBtnRect);
    type.Field("upgradeEffect", &Self::upgradeEffect);
    type.Field("lootboxView", &Self::lootboxView);
    type.Field("adsBtnContentAnimator", &Self::adsBtnContentAnimator);
    type.Method("RetryTimeSync", &Self::RetryTimeSync);
    type.Method("StartOpenProcess", &Self::StartOpenProcess);
    type.Method("SpeedupForRuby", &Self::SpeedupForRuby);
    type.Method("SpeedupForAds", &Self::SpeedupForAds);
    type.Method("UpgradeLootbox", &Self::UpgradeLootbox);
    type.Method("CompletelyShown", &Self::CompletelyShown);
    type.Method("ShowSpeedupDialog", &Self::ShowSpeedupDialog);
}

Lootbox& LootboxInfoMenu::Box() const { return InventoryScript::lootboxesInventory.lootboxesList.at(lootboxIdx); }

void LootboxInfoMenu::Show(bool goingBack) {
    // A second call on an open screen must stop here, before the subscriptions below are made
    // again.
    if (visible || EscHandlerMainMenu::InGetItemTutorial) return;
    BaseUIMenu::Show(goingBack);
    Backend::OnVersionCheckStarted.Subscribe(*this, [this] { UpdateView(); });
    Backend::OnVersionCheckComplete.Subscribe(*this, [this] { TimeSyncComplete(); });
    adOffer.Listen();

    const Lootbox& box = Box();
    // A name without a translation is shown as it stands.
    title->SetText(engine::Localization::Has(box.name) ? engine::Localize(box.name) : box.name);
    lootboxView->Show(box);
    UpdateView();
    // An earlier run of the game ended in the middle of the tutorial.
    if (InTutorial() && box.IsOpening() && !goingBack) Call("ShowSpeedupDialog", kSpeedupDialogDelay);
}

void LootboxInfoMenu::Hide() {
    if (!visible) return;
    adOffer.StopListening();
    BaseUIMenu::Hide();
    Backend::OnVersionCheckStarted.Unsubscribe(*this);
    Backend::OnVersionCheckComplete.Unsubscribe(*this);
    // The routine is stopped before its flags are cleared, so that it can't resume behind a closed
    // screen. EndSequence then does the clearing up that the routine no longer reaches, such as
    // silencing the counter.
    sequence.Stop();
    EndSequence();
    // Minutes that an advertisement took off are already saved, so only their countdown is dropped
    // here, along with the actions waiting for the clock.
    adsWasFinished = tryedToStartOpen = tryedToSpeedupForRuby = false;
}

void LootboxInfoMenu::BeforeDeactivateSelf() {
    // The flag is taken and cleared in one step, so an ordinary close later on doesn't bring up
    // the opening screen again.
    if (!std::exchange(ShowOpenLootboxAfterHide, false)) return;
    escHandler->RemoveFromStack(*this);
    MainMenu()->TapOnOpenedLootboxMenu->Show(false);
}

void LootboxInfoMenu::UpdateView() {
    const State state = StateOf(Box());
    // Closed also implies that no other slot is opening, so the upgrade is offered only while no
    // timer runs at all.
    const bool upgradable =
        state == State::Closed && Box().lvl < kMaxLootboxLevel && !inUpgradeSequence && !InTutorial();
    SetAnimatorBool("loading_visible", state == State::Loading);
    SetAnimatorBool("error_visible", state == State::Error);
    SetAnimatorBool("open_in_progress", state == State::Opening);
    SetAnimatorBool("other_box_is_opening", state == State::Queued);
    SetAnimatorBool("can_open_box", state == State::Closed);
    SetAnimatorBool("upgrade_btn_visible", upgradable);
    upgradeBtn->SetEnabled(upgradable);
    closeBtn->interactable = !InTutorial();
    UpdateSpeedupButtons();
    ShowPrices();
    // Waits until the screen has finished appearing before the start button is pointed at.
    // CompletelyShown checks the conditions again, because the box may have begun to open by then.
    if (state == State::Closed && InTutorial()) Call("CompletelyShown", visibilityChangeDuration);
}

// Stays false from the moment an advertisement is watched until SkipTime has played, so a second
// speedup can't start on a timer that the screen has yet to catch up with.
bool LootboxInfoMenu::SpeedupsOffered() const {
    return StateOf(Box()) == State::Opening && !adOffer.Watching() && !adsWasFinished;
}

void LootboxInfoMenu::UpdateSpeedupButtons() {
    // Rubies open a box now, to the last second.
    speedupForRubyBtn->interactable = SpeedupsOffered();
    UpdateAdButton();
}

void LootboxInfoMenu::UpdateAdButton() {
    // Half an hour off is wasted on a box that opens by itself in a moment.
    speedupForAdsBtn->interactable =
        SpeedupsOffered() && Box().secLeftToOpen > kNotWorthASpeedup && AdOffer::Ready() && !InTutorial();
    AdOffer::ShowReadiness(*adsBtnContentAnimator);
}

void LootboxInfoMenu::UpdateSpeedupButtonsAfterAd() {
    // What an advertisement leaves of a box is often its last moment, not worth rubies either.
    speedupForRubyBtn->interactable = SpeedupsOffered() && Box().secLeftToOpen > kNotWorthASpeedup;
    UpdateAdButton();
}

void LootboxInfoMenu::ShowPrices() {
    const Lootbox& box = Box();
    timeToOpen->SetText(
        fmt::format("<nobr>{} {}{}", engine::Localize("unlock"), IconTag(Icon::Timer), FormatTimeSpan(box.secToOpen)));
    // A box that waits behind another has not used up any of its time, so it is priced by its full
    // duration.
    openBoxWhileOtherInProgressPrice->SetText(
        PriceText("open_now", LootboxHarborChest::GetSpeedupPrice(box.secToOpen)));
    // Prices are indexed by the level being left, so the highest level has no upgrade to price and
    // the label keeps its former text.
    if (box.lvl < kMaxLootboxLevel)
        upgradePrice->SetText(PriceText("Lootbox_upgrade", Constants::LootboxUpgradePrices.at(box.lvl)));
}

void LootboxInfoMenu::RetryTimeSync() { Backend::instance->CheckGameVersion(true); }

void LootboxInfoMenu::TimeSyncComplete() {
    UpdateView();
    if (!Backend::instance->TimeSynced()) return;
    // A countdown held back by the missing clock comes first. The flags below are cleared before
    // their actions run, so one tap is replayed once and not at every later sync.
    ShowSkipIfDue();
    if (std::exchange(tryedToStartOpen, false)) StartOpenProcess();
    if (std::exchange(tryedToSpeedupForRuby, false)) SpeedupForRuby();
}

// Callers must give up when this returns false; the noted flag makes TimeSyncComplete call them
// again. The redraw brings up the loading or error state at once.
bool LootboxInfoMenu::HasServerTime(bool& attempted) {
    if (Backend::instance->TimeSynced()) return true;
    attempted = true;
    UpdateView();
    return false;
}

// The balance is compared before it is reduced, so it can't drop below zero here. Callers must
// grant nothing on false, and must do their own checks first, because the rubies are gone once
// this returns true.
bool LootboxInfoMenu::SpendRubies(int price, const std::string& category, const std::string& item) {
    if (LocalData::Rubies < price) {
        MainMenu()->ShowRubyShop();
        return false;
    }
    LocalData::Rubies -= price;
    AnalyticsEventsHandler::TrackCurrencySpent("Ruby", price, category, item);
    escHandler->topPanel->RefreshCurrency();
    return true;
}

void LootboxInfoMenu::StartOpenProcess() {
    if (inUpgradeSequence || !HasServerTime(tryedToStartOpen)) return;
    // One box opens at a time. This also stops a second tap from restarting the timer of this very
    // box.
    if (InventoryScript::lootboxesInventory.GetOpeningSlotIdx() >= 0) return;
    Lootbox& box = Box();
    box.openingStartTime = Backend::instance->ServerTime().Pack();
    box.secLeftToOpen = box.secToOpen;

    // This branch leaves the view as it is; ShowSpeedupDialog redraws it after the delay.
    if (InTutorial()) {
        // Unsaved, so that a player who leaves now finds the lesson from its beginning.
        Call("ShowSpeedupDialog", kSpeedupDialogDelay);
        escHandler->TutorBlackout->Hide();
        ReportStep(LocalData::BoxStartOpenEventSent, "Opening");
    } else {
        InventoryScript::SaveLootboxes();
        UpdateView();
    }
    MainMenu()->HarborUi->RefreshLootboxes(false);
}

void LootboxInfoMenu::SpeedupForRuby() {
    if (TimerDecreaseSequenceInProgress || !visible || !HasServerTime(tryedToSpeedupForRuby)) return;
    const Lootbox& box = Box();
    // A running timer is priced by what is left of it, a box not yet started by its whole
    // duration: with 3600 in all and 900 to go, the price is that of 900 seconds.
    const int seconds = box.IsOpening() && box.secLeftToOpen > 0 ? box.secLeftToOpen : box.secToOpen;
    if (!SpendRubies(LootboxHarborChest::GetSpeedupPrice(seconds), "SpeedupTimer",
                     fmt::format("Speedup open lootbox {}s", box.secLeftToOpen)))
        return;

    if (InTutorial()) {
        ReportStep(LocalData::BoxOpenRubyEventSent, "Speedup");
        escHandler->TutorBlackout->Hide();
        escHandler->TutorBlackout->HideCurrentTultip();
    }
    // The opening screen is given the box, and the flag is set, before Hide, because
    // BeforeDeactivateSelf reads the flag and then shows that screen.
    MainMenu()->TapOnOpenedLootboxMenu->SetLootbox(box, lootboxIdx, InTutorial(), false);
    ShowOpenLootboxAfterHide = true;
    Hide();
    Missions::IncrementMissionProgressIfActive("Mission_Lootbox_Speedups", 1);
}

void LootboxInfoMenu::SpeedupForAds() {
    if (TimerDecreaseSequenceInProgress || !visible || InTutorial()) return;
    // Both buttons go dead only if the advertisement really starts; RealAdsCloseHandler works out
    // their state again afterwards.
    if (adOffer.Watch(AdPlacement::kLootboxSpeedup))
        speedupForRubyBtn->interactable = speedupForAdsBtn->interactable = false;
}

void LootboxInfoMenu::TakeOffAdsMinutes() {
    // Moving the start back needs no clock, so the minutes are kept even while the server's time is unknown.
    if (!Box().IsOpening()) return;
    Missions::IncrementMissionProgressIfActive("Mission_Lootbox_Speedups", 1);
    const int before = Box().secLeftToOpen;
    TakeOffTimer(Box(), Constants::LootboxAdsSkipSeconds);
    // The difference is measured rather than taken from the constant, because the timer stops at
    // 1: a box with 600 seconds left loses 599, not 1800.
    secondsSkipped = before - Box().secLeftToOpen;
    // Saved before anything is shown, so leaving during the countdown doesn't cost the player the
    // minutes.
    InventoryScript::SaveLootboxes();
    adsWasFinished = TimerDecreaseSequenceInProgress = true;
}

void LootboxInfoMenu::RealAdsCloseHandler(bool finished) {
    UpdateView();
    if (!Backend::instance->TimeSynced()) {
        // The count waits for the clock, and no chest counts without it: the player may leave meanwhile.
        TimerDecreaseSequenceInProgress = false;
        return;
    }
    // A finished advertisement leads to the countdown, which updates the buttons at its end; one
    // broken off took nothing away, so the buttons are updated right now.
    finished ? ShowSkipIfDue() : UpdateSpeedupButtonsAfterAd();
}

// Called both when the advertisement closes and when the clock is synced, in whichever order they
// come; the later of the two starts the countdown, and a running sequence is not doubled.
void LootboxInfoMenu::ShowSkipIfDue() {
    if (adsWasFinished && !adOffer.Watching() && !sequence.Running() && Backend::instance->TimeSynced())
        sequence = Start(SkipTime());
}

engine::Routine LootboxInfoMenu::SkipTime() {
    constexpr float kCountSeconds = 1;
    CustomizationHandler::inFuseProcess = TimerDecreaseSequenceInProgress = true;
    // The price and the offer follow the box at once; only the timer counts down to it.
    MainMenu()->HarborUi->RefreshLootboxes(false);
    // A clock synced since the advertisement has set the box's time anew, so the count starts from that.
    const int before = Box().secLeftToOpen + secondsSkipped;
    const auto skipped = static_cast<float>(secondsSkipped);

    Singletons::Get<SfxManager>()->SetCounterSoundPlaying(true);
    for (float t = 0; t <= kCountSeconds; t += engine::Time::RealDelta()) {
        // With 5400 seconds left after 1800 were skipped, the label runs from 7200 through 6300 at
        // half a second down to 5400.
        openingTimer->SetText(TimerText("#45D250", before - engine::ToInt(skipped * t / kCountSeconds)));
        co_await engine::NextFrame();
    }
    // Frames rarely land exactly on the full second, so the final value is set separately.
    openingTimer->SetText(TimerText("#000", Box().secLeftToOpen));
    // Must be cleared before the buttons are updated, since SpeedupsOffered refuses while it is
    // set.
    adsWasFinished = false;
    EndSequence();
    UpdateSpeedupButtonsAfterAd();
}

void LootboxInfoMenu::UpgradeLootbox() {
    Lootbox& box = Box();
    if (inUpgradeSequence || box.IsOpening() || box.lvl >= kMaxLootboxLevel) return;
    if (!SpendRubies(Constants::LootboxUpgradePrices.at(box.lvl), "UpgradeLootbox",
                     fmt::format("Upgrade Lootbox to lvl {}", box.lvl + 1)))
        return;

    // The price above was looked up by the old level, the duration below by the new one: going
    // from 1 to 2 pays price entry 1 and takes time entry 2. No timer runs on this box yet, so its
    // duration can be replaced freely.
    ++box.lvl;
    box.secToOpen = TimeSpan::Minutes(Constants::LootboxOpenMinForBoxLvl.at(box.lvl)).WholeSeconds();
    InventoryScript::SaveLootboxes();
    Missions::IncrementMissionProgressIfActive("Mission_Lootbox_Upgrades", 1);
    if (box.lvl == kMaxLootboxLevel) Missions::IncrementMissionProgressIfActive("Mission_Lootbox_MaxUpgrade", 1);
    sequence = Start(ShowUpgradeUpSequence());
}

engine::Routine LootboxInfoMenu::ShowUpgradeUpSequence() {
    constexpr float kUntilFlash = 0.35f, kAfterFlash = 1.15f;  // seconds
    CustomizationHandler::inFuseProcess = inUpgradeSequence = true;
    // Redrawn after the flag is set, which takes the upgrade button away while the effect plays.
    UpdateView();
    Singletons::Get<SfxManager>()->PlayLootboxLvlUpSound();
    upgradeEffect->SetActive(true);
    mAnimator->SetTrigger("upgraded");

    co_await engine::RealSeconds(kUntilFlash);
    // The new look is held back until the flash, though the level itself was raised and saved
    // before the routine began.
    lootboxView->Show(Box());
    MainMenu()->HarborUi->RefreshLootboxes(false);

    co_await engine::RealSeconds(kAfterFlash);
    EndSequence();
    UpdateView();
}

void LootboxInfoMenu::EndSequence() {
    // Without a sequence of this screen there is nothing to undo, and inFuseProcess, which lies
    // outside it, is left untouched.
    if (!TimerDecreaseSequenceInProgress && !inUpgradeSequence) return;
    CustomizationHandler::inFuseProcess = TimerDecreaseSequenceInProgress = inUpgradeSequence = false;
    Singletons::Get<SfxManager>()->SetCounterSoundPlaying(false);
    upgradeEffect->SetActive(false);
}

void LootboxInfoMenu::CompletelyShown() {
    constexpr int kCutout = 800;
    // This arrives by a delayed call, so the tutorial may be over or the timer started in the
    // meantime.
    if (!InTutorial() || Box().IsOpening()) return;
    escHandler->TutorBlackout->PointAt(*startOpenBtnRect, kCutout, TutorialBlackout::kFromBelowRight, {100, 0});
    ReportStep(LocalData::BoxInfoOpenEventSent, "Preview");
}

void LootboxInfoMenu::ShowSpeedupDialog() {
    const std::string place = "before_speedup_box_tutor";
    if (!InTutorial() || !visible) return;
    UpdateView();
    // Without a dialog for this place the lesson goes straight to its last step, so the tutorial
    // doesn't stall.
    if (!escHandler->dialogsMenu->HasMapDialog(place)) return ShowSpeedupTutorial();
    DialogsMenu::ShowSpeedupBoxTutor = true;
    escHandler->dialogsMenu->ShowMapDialog(place);
}

void LootboxInfoMenu::ShowSpeedupTutorial() {
    constexpr int kCutout = 850;
    TutorialBlackout& overlay = *escHandler->TutorBlackout;
    overlay.PointAt(speedupForRubyBtn->Owner(), kCutout, TutorialBlackout::kFromAboveLeft, {-80, 20});
    overlay.ShowTultip("speedup_box_tip");
}

}  // namespace game
