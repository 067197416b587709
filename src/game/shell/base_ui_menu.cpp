/*
 * Shows and hides a menu through the animator's "visible" flag and switches its object off once
 * the hide animation has had its time. Show and Hide return at once when the menu is already in
 * the wanted state, so repeated calls neither play a sound nor touch the back stack twice. A new
 * Show cancels the switch-off that an earlier Hide has scheduled.
 */
#include "game/shell/base_ui_menu.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"

namespace game {

ENGINE_COMPONENT(BaseUIMenu);

void BaseUIMenu::Describe(engine::Type<BaseUIMenu>& type) {
    type.Field("visibilityChangeDuration", &BaseUIMenu::visibilityChangeDuration);
    type.Field("visible", &BaseUIMenu::visible);
    type.Field("escHandler", &BaseUIMenu::escHandler);
    type.Field("menuId", &BaseUIMenu::menuId);
    type.Field("fullScreen", &BaseUIMenu::fullScreen);
    type.Field("showHideWithSound", &BaseUIMenu::showHideWithSound);
    type.Field("disableSelfAfterHide", &BaseUIMenu::disableSelfAfterHide);
    type.Field("closeBtn", &BaseUIMenu::closeBtn);
    type.Field("SaveInHistory", &BaseUIMenu::SaveInHistory);
    type.Field("TopPanelVisible", &BaseUIMenu::TopPanelVisible);
    type.Field("BackButtonVisible", &BaseUIMenu::BackButtonVisible);
    type.Field("ShopButtonVisible", &BaseUIMenu::ShopButtonVisible);
    type.Field("CurrencyVisible", &BaseUIMenu::CurrencyVisible);
    type.Field("StrengthVisible", &BaseUIMenu::StrengthVisible);
    type.Field("HardBackButtonBlocked", &BaseUIMenu::HardBackButtonBlocked);
    type.Method("Show", &BaseUIMenu::Show);
    type.Method("Hide", &BaseUIMenu::Hide);
}

void BaseUIMenu::Init() {
    mAnimator = Owner().Get<engine::Animator>();
    inited = true;
}

void BaseUIMenu::InitOnce() {
    // The flag is set in BaseUIMenu::Init, so an override has to call it, or its setup runs again
    // on each show and hide.
    if (!inited) Init();
}

void BaseUIMenu::Show(bool goingBack) {
    if (visible) return;
    visible = true;
    deactivation.Stop();
    // The last hide may have left the object inactive, so this comes before the animator is used.
    Owner().SetActive(true);
    InitOnce();
    SetAnimatorBool("visible", true);
    // A back step shows a menu that the registry has just uncovered, so nothing is pushed then.
    if (escHandler && !goingBack) escHandler->AddMenuToStack(*this);
    if (showHideWithSound) Singletons::Get<SfxManager>()->PlayWindowOpen();
    if (closeBtn) closeBtn->SetEnabled(true);
}

void BaseUIMenu::Hide() {
    if (!visible) return;
    if (closeBtn) closeBtn->SetEnabled(false);
    InitOnce();
    visible = false;
    SetAnimatorBool("visible", false);
    if (showHideWithSound) Singletons::Get<SfxManager>()->PlayWindowClose();
    deactivation.Stop();
    // With no duration, or with disableSelfAfterHide off, the object stays active and
    // BeforeDeactivateSelf is not called.
    if (disableSelfAfterHide && visibilityChangeDuration > 0) deactivation = Start(DeactivateAfterHiding());
}

engine::Routine BaseUIMenu::DeactivateAfterHiding() {
    co_await engine::RealSeconds(visibilityChangeDuration);
    if (!visible) BeforeDeactivateSelf();
    // The next screen may be this one again.
    if (!visible) Owner().SetActive(false);
}

void BaseUIMenu::SetAnimatorBool(std::string_view parameter, bool value) {
    if (mAnimator) mAnimator->SetBool(parameter, value);
}

engine::Ref<EscHandlerMainMenu> BaseUIMenu::MainMenu() const {
    // The cast gives null both for a menu without a registry and for a registry of another type.
    return dynamic_cast<EscHandlerMainMenu*>(escHandler.Get());
}

}  // namespace game
