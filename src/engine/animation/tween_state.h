#pragma once

#include <vector>

#include "engine/animation/tween.h"

namespace engine {

/// What a `Tween` names: either one changing value or a row of steps.
struct TweenState {
    struct Step {
        double start;  // seconds into a turn of the sequence
        std::shared_ptr<TweenState> tween;
    };

    bool Running() const { return owner && !finished; }
    /// With its delay and all its turns; an endless one counts one turn.
    double Length() const { return delay + turnLength * std::max(turns, 1); }
    /// Plays on to `time` since it was made. Time only moves forward.
    void PlayTo(double time);

    Ref<const Tracked> owner;  // null once it is killed
    const void* subject = nullptr;
    std::function<void(float)> apply;
    std::vector<Step> steps;
    Ref<const Tracked> listener;
    std::function<void()> onComplete;

    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    double delay = 0, turnLength = 0, elapsed = 0;
    int turns = 1, turn = 0;
    bool yoyo = false, started = false, finished = false, overruled = false;

private:
    void Show(double timeInTurn);
    void RewindSteps();
};

}  // namespace engine
