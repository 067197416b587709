/*
 * Runs the shop's pension card: shows one of four faces, scrolls the strip to the card when there
 * is a box to claim, and turns a claim into a lootbox that opens at once. UpdatePensionItem is the
 * hub, and ClaimPension and RetryTimeSync come back to it to refresh the card. In the tutorial the
 * scroll ends in ShowClaimPensionTutor, which lifts the block on claiming, and the claim itself
 * ends in EndPensionTutorial.
 */
#include "engine/animation/animator.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/scroll_view.h"
#include "game/harbor/customization_handler.h"
#include "game/online/analytics_events_handler.h"
#include "game/online/backend_communication_handler.h"
#include "game/online/tutorial_report.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/icon_tags.h"
#include "game/shell/time_texts.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shop/pension.h"
#include "game/shop/shop_dialog.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Analytics = AnalyticsEventsHandler;

/// The tutorial's box is due whatever the clocks say, or a device that runs ahead would never get past it.
bool FirstPensionWaits() { return EscHandlerMainMenu::InPensionTutorial && !LocalData::PensionTutorComplete; }

// An unknown time left counts as one second, so outside the tutorial the box is not due until the
// time is known.
bool PensionIsDue() { return FirstPensionWaits() || PensionSecondsLeft().value_or(1) <= 0; }

/// The flags of the card's animator, of which one is up at a time.
constexpr std::string_view kClaim = "claim_visible", kTimer = "timer_visible", kLoading = "loading_visible",
                           kError = "error_visible";

// The order matters. A running version check hides even a due box, and a due box comes before the
// test for a synced time, so the tutorial's card offers the claim without one and leaves
// ClaimPension to deal with it.
std::string_view PensionCardFace() {
    const BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    if (backend.CheckVersionInProgress()) return kLoading;
    if (PensionIsDue()) return kClaim;
    return backend.TimeSynced() ? kTimer : kError;
}

void ReportPensionClaim() {
    const int league = LocalData::AvatarLvl;
    if (LocalData::FirstNonMotivPens.RaiseOnce()) {
        Analytics::DesignEventGA("Progress:Pension:PensionFirstNonMotivatedOpen");
        Analytics::DesignEvent("NonMotivated", "Pension", "PensionFirstOpen", league, true, true);
    }
    Analytics::DesignEventGA(fmt::format("Progress:Pension:League_{}PensionOpen", league));
    Analytics::DesignEvent("NonMotivated", "Pension", "PensionOpen", league, true, true);
}

}  // namespace

void ShopDialog::UpdatePensionItem(bool scrollToPension) {
    constexpr float kTutorialPause = 0.5f;  // seconds
    if (!pensionItem->Owner().ActiveSelf()) return;
    const std::string_view face = PensionCardFace();
    // Every flag is written each time, so the one of the previous face goes down as the new one
    // goes up.
    for (const std::string_view flag : {kClaim, kTimer, kLoading, kError}) pensionItem->SetBool(flag, flag == face);
    pensionRareItemChance->SetText(
        fmt::format("{} {}%", engine::Localize("Store_Pension_Rarity"), LocalData::RareItemInPensionChance.Get()));
    if (face == kTimer)
        pensionTimer->SetText(IconTag(Icon::Timer) +
                              FormatTimeSpan(PensionSecondsLeft().value_or(0), TimeForm::WithSeconds));

    // The tutorial keeps the strip locked from its first scroll to the claim.
    const bool leadsThere = FirstPensionWaits() ? scroll->Enabled() : scrollToPension && anchorSection < 0;
    // In the tutorial an enabled strip means that the scroll has not begun. The lock below makes
    // later refreshes stop here instead of starting it again. Outside it, the caller must ask, and
    // a section waiting in anchorSection goes first.
    if (face != kClaim || !leadsThere) return;
    scroll->SetEnabled(false);
    // Taps on the card are ignored until ShowClaimPensionTutor has put up the tip.
    pensionClaimBlocked = FirstPensionWaits();
    Call("ScrollThroughShopForPension", 2 * visibilityChangeDuration + (pensionClaimBlocked ? kTutorialPause : 0));
}

void ShopDialog::ScrollThroughShopForPension() {
    constexpr float kSeconds = 2;
    // The choice is made when the scroll ends, not when it starts. Only the ordinary branch
    // unlocks the strip.
    ScrollTo(pensionItem->Owner().Frame()->AnchoredPosition().x, kSeconds,
             [this] { FirstPensionWaits() ? ShowClaimPensionTutor() : OnScroollMovedToSelectedType(); });
}

void ShopDialog::ShowClaimPensionTutor() {
    constexpr int kCutout = 500;
    escHandler->TutorBlackout->PointAt(*ClaimPensionBtnRect, kCutout, TutorialBlackout::kFromBelowRight, {60, 0});
    escHandler->TutorBlackout->ShowTultip("pension_tip");
    ReportTutorialStep(LocalData::PensTutorOpenShopSent, "Pension:PensionTutorialStoreOpened", "Pension",
                       "PensionStoreOpened");
    pensionClaimBlocked = false;
}

void ShopDialog::ClaimPension() {
    if (pensionClaimBlocked || CustomizationHandler::inFuseProcess) return;
    BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    // A claim needs the server's time, which TakePension is given below. Without it the attempt is
    // noted and the card refreshed.
    if (!backend.TimeSynced()) {
        tryedToClaimPansion = true;
        // The tutorial's card has no retry button.
        return FirstPensionWaits() ? RetryTimeSync() : UpdatePensionItem(false);
    }
    if (!PensionIsDue()) return;

    // Read once, before the box is taken: EndPensionTutorial passes on the flag that
    // FirstPensionWaits reads, and the old answer is still needed at the end.
    const bool first = FirstPensionWaits();
    Lootbox box = TakePension(first, backend.ServerTime());
    first ? EndPensionTutorial() : ReportPensionClaim();
    UpdatePensionItem(false);
    OpenAtOnce(std::move(box));
    DropPreviewMenu::InPensionTutorialReward = first;
}

void ShopDialog::EndPensionTutorial() {
    ReportTutorialStep(LocalData::PensionTutorComplete, "Pension:PensionTutorialComplete", "Pension",
                       "PensionComplete");
    DialogsMenu::ForgetComplete("before_hull_fuse_tutor");
    escHandler->TutorBlackout->HideCurrentTultip();
    escHandler->TutorBlackout->Hide();
}

void ShopDialog::RetryTimeSync() {
    // Asked for before the refresh, so that the card can show the loading face if the check is
    // already under way.
    BackendCommunicationHandler::instance->CheckGameVersion(true);
    UpdatePensionItem(false);
}

}  // namespace game
