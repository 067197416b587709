/*
 * Brings a tween or a sequence to a given time. `PlayTo` completes each turn that has passed and
 * then shows the rest, while `Show` applies the eased progress and hands the time on to the steps.
 */
#include "engine/animation/tween_state.h"

namespace engine {
namespace {

constexpr double kRounding = 1e-5;  // in a sum of frame lengths

}  // namespace

void TweenState::PlayTo(double time) {
    elapsed = time;
    const double played = time - delay;
    if (!Running() || played < -kRounding) return;
    started = true;

    // One long frame can end several turns: with endless turns of 0.5 s, 1.2 s completes two and
    // shows 0.2 s of the third.
    while (played + kRounding >= (turn + 1) * turnLength) {
        Show(turnLength);
        if (!Running()) return;
        // `turn` only counts up from 0, so it never equals `kForever`.
        if (++turn == turns || turnLength <= 0) {
            finished = true;
            if (listener) onComplete();
            return;
        }
        RewindSteps();
    }
    Show(played - turn * turnLength);
}

void TweenState::Show(double timeInTurn) {
    if (apply && !overruled) {
        const float progress = turnLength > 0 ? static_cast<float>(timeInTurn / turnLength) : 1;
        apply(Eased(ease, yoyo && turn % 2 ? 1 - progress : progress));
    }
    // A step that is still ahead gets a negative time and waits. A callback may kill the sequence,
    // hence the check before each step.
    for (size_t i = 0; i < steps.size() && Running(); ++i) steps[i].tween->PlayTo(timeInTurn - steps[i].start);
}

void TweenState::RewindSteps() {
    for (const Step& step : steps) {
        step.tween->turn = 0;
        step.tween->finished = false;
        step.tween->RewindSteps();
    }
}

}  // namespace engine
