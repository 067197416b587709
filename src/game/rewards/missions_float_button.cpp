/*
 * Shows or hides the floating button through its animator and writes the number of complete
 * missions on it. The number is read only in Show(), so a mission completed later appears at the
 * next call.
 */
#include "game/rewards/missions_float_button.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/rewards/missions_controller_script.h"
#include "game/shell/esc_handler_main_menu.h"

namespace game {

ENGINE_COMPONENT(MissionsFloatButton);

void MissionsFloatButton::Describe(engine::Type<MissionsFloatButton>& type) {
    type.Field("completeMissionsCounter", &MissionsFloatButton::completeMissionsCounter);
    type.Field("completeMissionsIndicator", &MissionsFloatButton::completeMissionsIndicator);
    type.Field("mAnimator", &MissionsFloatButton::mAnimator);
}

void MissionsFloatButton::Show() {
    // Returning here leaves the button as it was; it does not hide one that is already visible.
    if (HarborUIScript::TooEarlyForFloatingButtons() || EscHandlerMainMenu::InGetItemTutorial) return;
    const int complete = MissionsControllerScript::GetCompleteMissionsCount();
    completeMissionsCounter->SetText(std::to_string(complete));
    // With none complete, the indicator goes off although the text was set to 0.
    completeMissionsIndicator->SetActive(complete > 0);
    mAnimator->SetBool("visible", true);
}

void MissionsFloatButton::Hide() { mAnimator->SetBool("visible", false); }

}  // namespace game
