#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

/// The harbor's button for the fortune wheel. It counts down to the daily reset, and performs that when it is due.
class FortuneWheelFloatingBtn : public engine::Component {
public:
    static void Describe(engine::Type<FortuneWheelFloatingBtn>& type);

    /// Does nothing for a new player, or during a tutorial that leads elsewhere.
    void Show();
    void Hide();

private:
    engine::Clock CallClock() const override { return engine::Clock::Real; }
    void UpdateTimers();

    engine::Ref<engine::Label> toFreeSpinTimer;
    engine::Ref<engine::Animator> mAnimator;
    bool visible = false;
};

}  // namespace game
