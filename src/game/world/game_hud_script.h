#pragma once

#include "engine/animation/tween.h"
#include "game/shell/base_ui_menu.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// What lies over a fight: the pause and auto-fight buttons, the batteries and the bar of pigs sunk.
class GameHUDScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<GameHUDScript>& type);

    void Hide() override;

    /// A negative delay shows them at once. Delays are in game seconds.
    void ShowButtons(float delay);
    void HideButtons() { DeactivateControls(); }
    void ActivateControls();
    void DeactivateControls();

    void UpdateBatteriesCount();
    void FlashBatteries();

    void SetPigsProgressVisiblility(bool shown);
    void EnemyKilled();

    void ToggleAutofight();
    void StartAutoFightTutorial(float deley);

private:
    void OnCreate() override;
    engine::Clock CallClock() const override { return engine::Clock::Game; }

    /// By the button and by the back key alike.
    void AllowPause(bool allowed);
    void SetButtonsVisible(bool shown);
    void ShowPauseBtnAfterDelay() { SetButtonsVisible(true); }
    void ShowFightMode();
    void ShowPigsProgress(float share);
    void ShowAutoFightTutorial();
    void FinishAutoFightTutorial();
    void CloseAutoFightTutorial();

    engine::Ref<engine::Button> PauseButton, autoFightBtn;
    engine::Ref<engine::Label> autoFightBtnTxt, batteriesCounter;

    engine::Ref<engine::Animator> pigsProgressAnimator;
    engine::Ref<engine::Image> pigsProgressFill;
    /// The end mark shows the boss.
    engine::Ref<engine::Object> pigsProgressThumb, pigsProgressEndThumb;
    float progressThumbZeroX = 0, progressThumb100X = 0;
    engine::Tween slide;
    int enemiyKilled = 0;

    bool inAutoFightTutorial = false;
};

}  // namespace game
