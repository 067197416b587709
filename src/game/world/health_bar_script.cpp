/*
 * Shows a level from 0 to 1 as the x scale of the fill. SetHPLevel stores the target and either
 * jumps to it or starts a routine that moves the fill a little each frame; a new level or
 * OnDisable stops that routine.
 */
#include "game/world/health_bar_script.h"

#include "engine/animation/tween.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(HealthBarScript);

namespace {

constexpr float kFoldSeconds = 0.1f;

}  // namespace

void HealthBarScript::Describe(Type<HealthBarScript>& type) {
    type.Field("hpFill", &HealthBarScript::hpFill);
    type.Field("HpDecreaseTime", &HealthBarScript::HpDecreaseTime);
}

void HealthBarScript::SetHPLevel(float percent) {
    // Compared before the old level is overwritten. A bar that isn't running jumps even on a loss.
    const bool slides = percent < currentPercent && Running();
    currentPercent = percent;
    sliding.Stop();
    if (slides)
        sliding = Start(SmoothChangePercent());
    else
        SetHpBarProgress(percent);
}

Routine HealthBarScript::SmoothChangePercent() {
    // Starts from what is on show: a bar at 0.8 on its way to 0.6 that is hit down to 0.3 slides
    // on from 0.8.
    const float lastPercent = hpFill->LocalScale().x;
    for (float elapsed = 0; elapsed < HpDecreaseTime;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        SetHpBarProgress(Lerp(lastPercent, currentPercent, elapsed / HpDecreaseTime));
    }
}

void HealthBarScript::SetHpBarProgress(float percent) {
    hpFill->SetLocalScale({Clamp01(percent), hpFill->LocalScale().y});
}

void HealthBarScript::Show() { TweenHeight(1); }

void HealthBarScript::Hide() { TweenHeight(0); }

void HealthBarScript::TweenHeight(float scale) {
    TweenScale(Owner(), {Owner().LocalScale().x, scale}, kFoldSeconds).With(Ease::InOutQuad);
}

}  // namespace game
