/*
 * Plays the listed tweens once a frame. Releasing and killing only clear pointers, and entries are
 * erased at the end of `Step`, so its indices hold while callbacks change the list.
 */
#include "engine/animation/tweens.h"

#include "engine/animation/tween_state.h"
#include "engine/core/log.h"

namespace engine {

void Tweens::Release(const TweenState& tween) {
    for (auto& entry : playing)
        if (entry.get() == &tween) entry = nullptr;
}

void Tweens::Kill(const Tracked* owner) {
    for (const auto& tween : playing)
        if (tween && (!owner || tween->owner == owner)) tween->owner = nullptr;
}

void Tweens::Step() {
    // Callbacks add to the list; what they add starts with the next frame.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        // A copy, because a callback may grow the list or release this very entry.
        const std::shared_ptr<TweenState> tween = playing[i];
        if (!tween) continue;
        const bool wasStarted = tween->started;
        if (!Guarded([&] { tween->PlayTo(tween->elapsed + Time::Delta(tween->clock)); })) tween->owner = nullptr;
        // By now the newcomer has read its starting value, so it goes on from where the older
        // tween left the property.
        if (!wasStarted && tween->started && tween->subject) TakeOver(*tween);
    }
    std::erase_if(playing, [](const auto& tween) { return !tween || !tween->Running(); });
}

// A tween still in its delay is spared, and takes over itself once it starts.
void Tweens::TakeOver(const TweenState& newcomer) {
    for (const auto& tween : playing)
        if (tween && tween.get() != &newcomer && tween->started && tween->subject == newcomer.subject &&
            tween->owner.Get() == newcomer.owner.Get())
            tween->overruled = true;
}

}  // namespace engine
