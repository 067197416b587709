/*
 * Turns watched advertisements into a saved count and, at the target, into a lootbox. `Watch`
 * starts a showing; `CountAd` then changes the saved state as the reward is reported, and
 * `RealAdsCloseHandler` later animates what `lastCount` recorded. Between the two the saved count
 * runs ahead of the bar, so the bar must be drawn from `lastCount` until it has come to rest.
 */
#include "game/shop/ad_lootbox_meter.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/harbor/customization_handler.h"
#include "game/online/analytics_events_handler.h"
#include "game/rewards/daily_reset.h"
#include "game/rewards/earned_lootbox.h"
#include "game/rewards/missions_controller_script.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shell/time_texts.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

constexpr int kLastTargetIdx = Constants::AdsForAdvContainer.size() - 1;

// The clamp keeps a saved index outside the table from reading past it.
int Target() {
    return Constants::AdsForAdvContainer[std::clamp<int>(LocalData::AdsTargetIdxForLootbox, 0, kLastTargetIdx)];
}

// Without the casts whole-number division would give 0 until the target is met. 3 of 5 gives 0.6,
// and 6 of 5 stays at 1.
float Fill(int count, int target) { return std::min(1.0f, static_cast<float>(count) / static_cast<float>(target)); }

}  // namespace

ENGINE_COMPONENT(AdLootboxMeter);

void AdLootboxMeter::Describe(engine::Type<AdLootboxMeter>& type) {
    using Self = AdLootboxMeter;
    type.Field("AdvContainerWatchBtn", &Self::AdvContainerWatchBtn);
    type.Field("AdvContainerProgress", &Self::AdvContainerProgress);
    type.Field("AdvContainerTxtProgress", &Self::AdvContainerTxtProgress);
    type.Field("adsBoxResetTimer", &Self::adsBoxResetTimer);
    type.Field("progressKey", &Self::progressKey);
    type.Field("AdvContainerBtnAnimator", &Self::AdvContainerBtnAnimator);
    type.Field("escHandler", &Self::escHandler);
    type.Field("inShop", &Self::inShop);
}

bool AdLootboxMeter::HasFreeSlot() { return InventoryScript::lootboxesInventory.GetEmptySlotIdx() >= 0; }

// An offer that is being watched stays the receiver, as `AdOffer::StopListening` would end the
// showing and lose its count.
void AdLootboxMeter::StopListening() {
    if (!adOffer.Watching()) adOffer.StopListening();
}

void AdLootboxMeter::Refresh() {
    if (filling) return;
    // Comes before the count and target are read, since a new day may change them.
    const int secToAdsBoxReset = RefreshAdsBoxDay().value_or(0);
    adsBoxResetTimer->SetText(secToAdsBoxReset > 0 ? FormatTimeSpan(secToAdsBoxReset, TimeForm::WithSeconds) : "");
    AdvContainerProgress->fill = Fill(LocalData::AdvContainerProgress, Target());
    ShowCount(LocalData::AdvContainerProgress, Target());
    ShowReadiness();
}

void AdLootboxMeter::ShowCount(int count, int target) {
    AdvContainerTxtProgress->SetText(
        fmt::format("{}{}/{}", progressKey.empty() ? "" : engine::Localize(progressKey), count, target));
}

void AdLootboxMeter::ShowReadiness() {
    // The button stays off, as `Watch` left it, until the outcome has been shown.
    if (adOffer.Watching() || filling) return;
    AdvContainerWatchBtn->interactable = AdOffer::Ready() || alwaysInteractable;
    AdOffer::ShowReadiness(*AdvContainerBtnAnimator);
}

void AdLootboxMeter::Watch() {
    if (CustomizationHandler::inFuseProcess || !HasFreeSlot()) return;
    if (adOffer.Watch(AdPlacement::kAdLootbox)) AdvContainerWatchBtn->interactable = false;
}

void AdLootboxMeter::CountAd() {
    ++LocalData::AdvContainerProgress;
    // Copied before `BeginNextBox` clears the count and moves the target. With 4 saved and a
    // target of 5 this holds 5 of 5, while the saved count goes on to 0.
    lastCount = {.count = LocalData::AdvContainerProgress, .target = Target()};
    lastCount.boxEarned = lastCount.count >= lastCount.target;
    if (!lastCount.boxEarned) return;
    BeginNextBox();
    lastCount.boxInSlot = KeepLootbox(MakeAdsLootbox(), *escHandler);
}

engine::Routine AdLootboxMeter::RealAdsCloseHandler(bool finished) {
    constexpr float kFillSeconds = 0.5f, kBlinkSeconds = 0.33f;
    // Nothing was counted, so only the button needs to come back. The offer has already stopped
    // watching, so `ShowReadiness` does not return early.
    if (!finished) co_return ShowReadiness();

    const Count shown = lastCount;
    ShowCount(shown.count, shown.target);
    // It is opened on a screen of its own.
    if (shown.boxEarned && !shown.boxInSlot) co_return escHandler->TapOnOpenedLootboxMenu->Show(false);

    const float fill = Fill(shown.count, shown.target);
    // The offer lowered the busy flag just before calling here, so it is raised again for the
    // animation.
    filling = CustomizationHandler::inFuseProcess = true;
    engine::TweenField(*this, AdvContainerProgress->fill, fill, kFillSeconds).With(engine::Ease::Linear).RealTime();
    Singletons::Get<SfxManager>()->SetCounterSoundPlaying(true);
    co_await engine::RealSeconds(kFillSeconds);
    Singletons::Get<SfxManager>()->SetCounterSoundPlaying(false);
    if (shown.boxEarned) {
        AdvContainerBtnAnimator->SetTrigger("adsProgressBlink");
        co_await engine::RealSeconds(kBlinkSeconds);
    }
    // Must precede `Refresh`, which does nothing while `filling` is set. After an earned box that
    // redraw takes the bar from full to the next box's count.
    EndFilling();
    Refresh();
    counted.Raise(shown.boxEarned);
}

void AdLootboxMeter::BeginNextBox() {
    LocalData::AdvContainerProgress = 0;
    // The last target repeats: in a table of three the index goes 0, 1, 2, 2.
    LocalData::AdsTargetIdxForLootbox = std::min(LocalData::AdsTargetIdxForLootbox + 1, kLastTargetIdx);
    AnalyticsEventsHandler::SendFirstAdBoxReceived();
    if (inShop)
        AnalyticsEventsHandler::DesignEvent("Store", "Container", "BuyContainerAds", LocalData::AvatarLvl, true, true);
    MissionsControllerScript::IncrementMissionProgressIfActive("Mission_AdsLootbox_Open", 1);
}

// Lowers the shared busy flag only if this meter's animation raised it. `OnDisable` calls this at
// other times too, when the flag may belong to something else.
void AdLootboxMeter::EndFilling() {
    if (std::exchange(filling, false)) CustomizationHandler::inFuseProcess = false;
}

}  // namespace game
