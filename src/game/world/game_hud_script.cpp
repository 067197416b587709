/*
 * Drives the overlay of a fight: its buttons, battery count, progress bar and the auto-fight
 * lesson. ShowButtons and DeactivateControls open and close the controls, while EnemyKilled moves
 * the bar. The lesson runs from StartAutoFightTutorial through a delayed ShowAutoFightTutorial to
 * a tap on the button, which finishes it; DeactivateControls can break it off at any point.
 * Pausing, touch and the flow of time are all changed on the way, so each way out has to put back
 * what was taken.
 */
#include "game/world/game_hud_script.h"

#include "engine/animation/animator.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/shell/esc_handler.h"
#include "game/shell/icon_tags.h"
#include "game/shell/singletons.h"
#include "game/shell/tutorial_blackout.h"
#include "game/state/advanture_data.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

SpecialEffectsHelper& Hub() { return *Singletons::Get<SpecialEffectsHelper>(); }

// Needs a running fight: neither the generator nor its player is checked.
PlayerScript& Ship() { return *SpecialEffectsHelper::generator->Player; }

}  // namespace

ENGINE_COMPONENT(GameHUDScript);

void GameHUDScript::Describe(engine::Type<GameHUDScript>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("PauseButton", &GameHUDScript::PauseButton);
    type.Field("autoFightBtn", &GameHUDScript::autoFightBtn);
    type.Field("autoFightBtnTxt", &GameHUDScript::autoFightBtnTxt);
    type.Field("batteriesCounter", &GameHUDScript::batteriesCounter);
    type.Field("pigsProgressAnimator", &GameHUDScript::pigsProgressAnimator);
    type.Field("pigsProgressFill", &GameHUDScript::pigsProgressFill);
    type.Field("pigsProgressThumb", &GameHUDScript::pigsProgressThumb);
    type.Field("pigsProgressEndThumb", &GameHUDScript::pigsProgressEndThumb);
    type.Method("ToggleAutofight", &GameHUDScript::ToggleAutofight);
    type.Method("ShowPauseBtnAfterDelay", &GameHUDScript::ShowPauseBtnAfterDelay);
    type.Method("ShowAutoFightTutorial", &GameHUDScript::ShowAutoFightTutorial);
}

void GameHUDScript::OnCreate() {
    Init();
    visible = true;
    SetAnimatorBool("visible", true);
    // The two marks' places in the layout are the ends of the bar, so they are read before any
    // kill moves the first.
    progressThumbZeroX = pigsProgressThumb->Frame()->AnchoredPosition().x;
    progressThumb100X = pigsProgressEndThumb->Frame()->AnchoredPosition().x;
    pigsProgressEndThumb->SetActive(LocalData::FightMode == Fight::kAdventure && AdvantureData::BossIdx > 0);
    // Until the lesson has been completed the button is locked, and ShowAutoFightTutorial unlocks
    // it.
    autoFightBtn->interactable = LocalData::AutoFightTutorComplete;
    UpdateBatteriesCount();
    ShowFightMode();
}

void GameHUDScript::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    SetAnimatorBool("pause_btn_visible", false);
    SetPigsProgressVisiblility(false);
}

void GameHUDScript::ShowButtons(float delay) {
    // Pausing works at once; only the appearance of the buttons waits for the delay.
    AllowPause(true);
    if (delay < 0)
        SetButtonsVisible(true);
    else
        Call("ShowPauseBtnAfterDelay", delay);
}

void GameHUDScript::ActivateControls() { ShowButtons(-1); }

void GameHUDScript::DeactivateControls() {
    // The fight has ended before the lesson: without its button, the game would stand still for good.
    if (inAutoFightTutorial) {
        // Unlike FinishAutoFightTutorial, this leaves AutoFightTutorComplete alone and doesn't
        // allow pausing again.
        CloseAutoFightTutorial();
        Hub().StopTimeSlowing();
        SpecialEffectsHelper::SlowMotion(1);
    }
    // A delayed show still pending would bring the buttons back after they were hidden.
    Cancel("ShowPauseBtnAfterDelay");
    AllowPause(false);
    SetButtonsVisible(false);
}

void GameHUDScript::AllowPause(bool allowed) {
    PauseButton->interactable = allowed;
    Hub().EscHandler()->gameScreen->HardBackButtonBlocked = !allowed;
}

void GameHUDScript::SetButtonsVisible(bool shown) {
    SetAnimatorBool("pause_btn_visible", shown);
    SetAnimatorBool("autofight_btn_visible", shown);
}

void GameHUDScript::UpdateBatteriesCount() {
    batteriesCounter->SetText(IconTag(Icon::Battery) + std::to_string(LocalData::Batteries.Get()));
}

void GameHUDScript::FlashBatteries() { mAnimator->SetTrigger("flash_battery"); }

void GameHUDScript::SetPigsProgressVisiblility(bool shown) { pigsProgressAnimator->SetBool("visible", shown); }

void GameHUDScript::EnemyKilled() {
    constexpr float kSlideTime = 0.15f;
    if (LocalData::FightMode == Fight::kLeague) return;

    // Pigs that the level did not count, such as a boss's, leave the bar full.
    const int pigs = GameplayGenerator::EnemiesInLvlCount;
    // Of 20 pigs, the 5th brings the bar to 5 / 20 = 0.25, and the 20th and any later one to 1. A
    // count of 0 is full at the first kill, so the division below never meets a zero.
    const bool allSunk = ++enemiyKilled >= pigs;
    const float progress = allSunk ? 1 : static_cast<float>(enemiyKilled) / static_cast<float>(pigs);
    if (allSunk) pigsProgressEndThumb->SetActive(false);

    pigsProgressAnimator->SetTrigger("killed");
    // The new slide starts from the fill as it stands, so kills in quick succession move the bar
    // on without a jump.
    slide.Kill();
    slide = engine::TweenValue(
                *this, [this] { return pigsProgressFill->fill; }, [this](float share) { ShowPigsProgress(share); },
                progress, kSlideTime)
                .RealTime();
}

void GameHUDScript::ShowPigsProgress(float share) {
    engine::RectTransform& thumb = *pigsProgressThumb->Frame();
    // Mark and fill take the same share and so stay together: between -100 and 100, a share of
    // 0.25 puts the mark at -50.
    thumb.SetAnchoredPosition({engine::Lerp(progressThumbZeroX, progressThumb100X, share), thumb.AnchoredPosition().y});
    pigsProgressFill->fill = share;
}

void GameHUDScript::ToggleAutofight() {
    // The lesson ends first, giving back touch, pause and time, and the same tap then switches the
    // mode as usual.
    if (inAutoFightTutorial) FinishAutoFightTutorial();
    Ship().ToggleAutoAttack();
    ShowFightMode();
}

void GameHUDScript::ShowFightMode() {
    autoFightBtnTxt->SetKey(LocalData::AutoFight ? "auto" : "manual");
    SetAnimatorBool("auto", LocalData::AutoFight);
}

void GameHUDScript::StartAutoFightTutorial(float deley) {
    EscHandler::BackBtnBlocked = true;
    // Set before the delay and not when the overlay appears, so that DeactivateControls can also
    // call off a lesson that is still waiting.
    inAutoFightTutorial = true;
    AllowPause(false);
    Call("ShowAutoFightTutorial", deley);
}

void GameHUDScript::ShowAutoFightTutorial() {
    constexpr int kCutoutSize = 500;
    constexpr engine::Vec2 kHandOffset{60, 0};
    // A tap on this button is how the player finishes the lesson, so it must be unlocked before
    // the overlay goes up and touch on the ship is disabled.
    autoFightBtn->interactable = true;
    Hub().SlowTimeScale(1, false);
    TutorialBlackout& overlay = *Hub().EscHandler()->TutorBlackout;
    overlay.PointAt(autoFightBtn->Owner(), kCutoutSize, TutorialBlackout::kFromAboveRight, kHandOffset);
    overlay.ShowTultip("autofight_tip");
    Ship().DisableTouch(false);
}

void GameHUDScript::FinishAutoFightTutorial() {
    CloseAutoFightTutorial();
    AllowPause(true);
    Ship().EnableTouch(false);
    Hub().RestoreTimeScale(1);
    // Set only here, so a lesson that was broken off doesn't count as done.
    LocalData::AutoFightTutorComplete = true;
}

void GameHUDScript::CloseAutoFightTutorial() {
    // The lesson may be closed during its delay, and the overlay must not open afterwards. Time
    // and pausing are left to the caller, as a finished lesson allows pausing again and an ended
    // fight doesn't.
    Cancel("ShowAutoFightTutorial");
    TutorialBlackout& overlay = *Hub().EscHandler()->TutorBlackout;
    overlay.Hide();
    overlay.HideCurrentTultip();
    inAutoFightTutorial = false;
    EscHandler::BackBtnBlocked = false;
}

}  // namespace game
