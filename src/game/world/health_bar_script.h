#pragma once

#include "engine/scene/component.h"

namespace game {

/// A bar in the world that jumps up on a heal and slides down, in real time, after a hit.
class HealthBarScript : public engine::Component {
public:
    static void Describe(engine::Type<HealthBarScript>& type);

    /// `percent` is 0-1.
    virtual void SetHPLevel(float percent);
    /// Shows that much at once, without changing the level.
    virtual void SetHpBarProgress(float percent);
    /// These unfold and fold the bar by its y scale.
    void Show();
    void Hide();

protected:
    void OnDisable() override { sliding.Stop(); }

private:
    engine::Routine SmoothChangePercent();
    void TweenHeight(float scale);

    /// Full at an x scale of 1.
    engine::Ref<engine::Object> hpFill;
    float HpDecreaseTime = 0.5f;  // seconds
    float currentPercent = 1;
    engine::RoutineHandle sliding;
};

}  // namespace game
