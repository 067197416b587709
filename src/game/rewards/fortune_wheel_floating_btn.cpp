/*
 * Shows the wheel's button in the harbor once the tutorials allow it, and keeps its countdown
 * current. While the button is visible, a call repeated each second refreshes the daily reset and
 * redraws the time; hiding it cancels that call.
 */
#include "game/rewards/fortune_wheel_floating_btn.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/rewards/daily_reset.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/time_texts.h"

namespace game {
namespace {

bool TutorialAllowsWheel() {
    using Registry = EscHandlerMainMenu;
    // The item tutorial outranks the checks below.
    if (Registry::InGetItemTutorial) return true;
    return !HarborUIScript::TooEarlyForFloatingButtons() && !Registry::InDailyMissionTutorial &&
           !Registry::InContrTutorial;
}

}  // namespace

ENGINE_COMPONENT(FortuneWheelFloatingBtn);

void FortuneWheelFloatingBtn::Describe(engine::Type<FortuneWheelFloatingBtn>& type) {
    type.Field("toFreeSpinTimer", &FortuneWheelFloatingBtn::toFreeSpinTimer);
    type.Field("mAnimator", &FortuneWheelFloatingBtn::mAnimator);
    type.Method("UpdateTimers", &FortuneWheelFloatingBtn::UpdateTimers);
}

void FortuneWheelFloatingBtn::Show() {
    // A second Show while visible ends here, so the repeating call is not scheduled twice.
    if (visible || !TutorialAllowsWheel()) return;
    visible = true;
    mAnimator->SetBool("visible", true);
    // Drawn at once, since the first repeat comes only after a second.
    UpdateTimers();
    Repeat("UpdateTimers", 1, 1);
}

void FortuneWheelFloatingBtn::Hide() {
    visible = false;
    mAnimator->SetBool("visible", false);
    Cancel("UpdateTimers");
}

void FortuneWheelFloatingBtn::UpdateTimers() {
    // Without a remaining time the value is 0, which empties the label and ends the counting
    // state.
    const int secToFreeSpin = RefreshAdsBoxDay().value_or(0);
    toFreeSpinTimer->SetText(secToFreeSpin > 0 ? FormatTimeSpan(secToFreeSpin, TimeForm::WithSeconds) : "");
    mAnimator->SetBool("counting", secToFreeSpin > 0);
}

}  // namespace game
