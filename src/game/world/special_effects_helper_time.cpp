#include "game/modes/pause_menu_script.h"
#include "game/shell/esc_handler.h"
#include "game/shell/music_controller_script.h"
#include "game/shell/sfx_manager.h"
#include "game/world/special_effects_helper.h"

namespace game {

using engine::Time;

namespace {

void SetPace(float scale) {
    // Of real time, at any pace: a slower frame slows the game down, and by as much before a pause as after it.
    constexpr float kLongestFrame = 0.03333f;  // seconds
    Time::SetScale(scale);
    Time::SetPhysicsStep(Time::kPhysicsStep * scale);
    Time::SetLargestFrameStep(kLongestFrame * scale);
}

}  // namespace

void SpecialEffectsHelper::SlowMotion(float scale) {
    SetPace(scale);
    if (const auto& music = MusicControllerScript::instance) music->levelMusic->SetPitch(scale);
    if (sfxManager) sfxManager->SetPitchToAllAudio(scale);
}

void SpecialEffectsHelper::RestoreNormalPace() { SetPace(1); }

void SpecialEffectsHelper::SlowTimeScale(float slowingRate, bool notFullStop) {
    constexpr float kCrawl = 0.15f;
    EndRamps();
    if (Time::Scale() > 0) slowing = Start(Ramp(Time::Scale(), notFullStop ? kCrawl : 0, slowingRate));
}

void SpecialEffectsHelper::RestoreTimeScale(float restoreRate) {
    EndRamps();
    restoring = Start(Ramp(0, 1, restoreRate));
}

void SpecialEffectsHelper::StopTimeSlowing() { slowing.Stop(); }

void SpecialEffectsHelper::EndRamps() {
    slowing.Stop();
    restoring.Stop();
}

engine::Routine SpecialEffectsHelper::Ramp(float scale, float target, float rate) {
    while (scale != target) {
        // A ramp that went on would set the fight going again behind the pause menu.
        const PauseMenuScript& pause = *escHandler->pauseMenu;
        if (!pause.visible && !pause.Leaving) {
            const float step = Time::RealDelta() * rate;
            scale = std::clamp(target, scale - step, scale + step);
            SlowMotion(scale);
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
