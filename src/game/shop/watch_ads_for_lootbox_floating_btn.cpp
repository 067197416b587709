/*
 * Decides when the harbor's advertisement button is to be seen and keeps its meter fresh. The
 * harbor's wish is kept in wanted, and the outcome of Judge in visible. While the button is up,
 * UpdateTimers asks Judge again every second; Conceal ends that repeat, and then only Show or a
 * completed version check can bring the button back.
 */
#include "game/shop/watch_ads_for_lootbox_floating_btn.h"

#include "engine/animation/animator.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shop/ad_lootbox_meter.h"

namespace game {
namespace {

using Registry = EscHandlerMainMenu;

bool ShouldShow() {
    // The tip on getting items needs the button, so it overrides even the lack of a free slot.
    if (Registry::InGetItemTutorial) return true;
    return !HarborUIScript::TooEarlyForFloatingButtons() && !Registry::InDailyMissionTutorial &&
           !Registry::InContrTutorial && AdLootboxMeter::HasFreeSlot();
}

}  // namespace

ENGINE_COMPONENT(WatchAdsForLootboxFloatingBtn);

void WatchAdsForLootboxFloatingBtn::Describe(engine::Type<WatchAdsForLootboxFloatingBtn>& type) {
    using Self = WatchAdsForLootboxFloatingBtn;
    type.Field("meter", &Self::meter);
    type.Field("mAnimator", &Self::mAnimator);
    type.Field("escHandler", &Self::escHandler);
    type.Method("ShowAdsBtnClicked", &Self::ShowAdsBtnClicked);
    type.Method("UpdateTimers", &Self::UpdateTimers);
}

void WatchAdsForLootboxFloatingBtn::OnCreate() {
    BackendCommunicationHandler::OnVersionCheckComplete.Subscribe(*this, [this] { OnTimeSynced(); });
    meter->counted.Subscribe(*this, [this](bool) {
        escHandler->HarborUi->RefreshLootboxes(false);
        // The box just counted may have taken the last slot, so the button goes at once and does
        // not wait for the next tick.
        if (!AdLootboxMeter::HasFreeSlot()) Conceal();
    });
}

void WatchAdsForLootboxFloatingBtn::SetAdsCallbackReceiver() { meter->Listen(); }

void WatchAdsForLootboxFloatingBtn::ClearCallbackReceiver() { meter->StopListening(); }

void WatchAdsForLootboxFloatingBtn::Show() {
    wanted = true;
    // When Judge says no, no timer is started, but wanted stays set and lets OnTimeSynced try
    // again.
    if (Judge()) RestartTimer();
}

void WatchAdsForLootboxFloatingBtn::Hide() {
    // Cleared so that a later version check does not bring the button back against the harbor's
    // wish.
    wanted = false;
    Conceal();
}

bool WatchAdsForLootboxFloatingBtn::Judge() {
    if (!ShouldShow()) {
        Conceal();
        return false;
    }
    visible = true;
    mAnimator->SetBool("visible", true);
    return true;
}

void WatchAdsForLootboxFloatingBtn::Conceal() {
    visible = false;
    mAnimator->SetBool("visible", false);
    Cancel("UpdateTimers");
}

void WatchAdsForLootboxFloatingBtn::ShowAdsBtnClicked() {
    // Comes before the checks, so a tap ends the tip even when no advertisement can be started.
    escHandler->HarborUi->SetGetItemTutorCompleteIfActive();
    if (!AdLootboxMeter::HasFreeSlot())
        Conceal();
    else if (visible && !HarborUIScript::TooEarlyForFloatingButtons())
        meter->Watch();
}

void WatchAdsForLootboxFloatingBtn::OnFocus(bool focused) {
    // Gaining focus starts nothing here. The ticks resume with the next Show or completed version
    // check.
    if (!focused) Cancel("UpdateTimers");
}

void WatchAdsForLootboxFloatingBtn::OnTimeSynced() {
    // A box may have come or gone in the meantime. An advertisement under way, or its bar, settles that itself.
    if (wanted && !CustomizationHandler::inFuseProcess) Judge();
    RestartTimer();
}

void WatchAdsForLootboxFloatingBtn::RestartTimer() {
    // Cancelled before the test, so a hidden button keeps no timer and a shown one never has two.
    Cancel("UpdateTimers");
    if (!visible) return;
    // Called directly as well, or the meter would be out of date for the first second.
    UpdateTimers();
    Repeat("UpdateTimers", 1, 1);
}

void WatchAdsForLootboxFloatingBtn::UpdateTimers() {
    // While the menus are busy Judge is not asked, so the button stays as it is and only the meter
    // is refreshed.
    if (!CustomizationHandler::inFuseProcess && !Judge()) return;
    // A tap on it is one of the ways out of the tip on where to get items.
    meter->alwaysInteractable = Registry::InGetItemTutorial;
    meter->Refresh();
}

}  // namespace game
