#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class EscHandler;
class EscHandlerMainMenu;

/// A screen, dialog or overlay. Its object is inactive until it is shown, and its delayed calls count real time.
class BaseUIMenu : public engine::Component {
public:
    static void Describe(engine::Type<BaseUIMenu>& type);

    /// Runs before the first show or hide.
    virtual void Init();
    /// Also puts the menu on its registry's back stack, unless a back step is what brings it back.
    virtual void Show(bool goingBack);
    /// Leaves the back stack as it is.
    virtual void Hide();
    /// The hide animation is over: the place to bring on the next screen.
    virtual void BeforeDeactivateSelf() {}

    float visibilityChangeDuration = 0.3f;  // seconds
    bool visible = false;
    /// Null for a menu that stays off the back stack.
    engine::Ref<EscHandler> escHandler;
    std::string menuId;
    /// Showing it hides the menu below.
    bool fullScreen = true;
    bool showHideWithSound = true;
    bool disableSelfAfterHide = true;
    engine::Ref<engine::Button> closeBtn;

    /// A back step from the menu above stops at this one.
    bool SaveInHistory = true;
    // What holds while this menu is on top.
    bool TopPanelVisible = true;
    bool BackButtonVisible = true;
    bool ShopButtonVisible = true;
    bool CurrencyVisible = true;
    bool StrengthVisible = true;
    bool HardBackButtonBlocked = false;

protected:
    engine::Clock CallClock() const override { return engine::Clock::Real; }

    void InitOnce();
    /// Does nothing on a menu without an animator.
    void SetAnimatorBool(std::string_view parameter, bool value);
    /// The registry of a menu in the main-menu scene; null elsewhere.
    engine::Ref<EscHandlerMainMenu> MainMenu() const;

    bool inited = false;
    engine::Ref<engine::Animator> mAnimator;

private:
    engine::Routine DeactivateAfterHiding();

    engine::RoutineHandle deactivation;
};

}  // namespace game
