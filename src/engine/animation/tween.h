#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace engine {

class Drawable;
class Object;
class RectTransform;
struct TweenState;

/// Names a change over time, which is under way from the moment it is made. Dropping the handle does not stop it,
/// and neither does deactivating its owner. A handle to no tween, or to one that has ended, does nothing.
///
///     TweenScale(panel, 1, 0.3f).With(Ease::OutBack).RealTime().Then(*this, [this] { EnableTouch(); });
///     Sequence(*this).Append(TweenAlpha(hand, 1, 0.5f)).Append(TweenAlpha(hand, 0, 0.5f).Delay(1)).Loop();
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// `OutQuad` unless this is called.
    Tween With(Ease ease);
    Tween Delay(float seconds);
    /// The steps of a sequence follow the sequence's clock.
    Tween RealTime();
    /// Plays `times` times in all, each from the start.
    Tween Loop(int times = kForever);
    /// Like `Loop`, with every second turn backward. Not for sequences.
    Tween Yoyo(int times = kForever);
    /// Called at the end, if `listener` still exists. In a looping sequence, at the end of this step in every turn.
    Tween Then(const Tracked& listener, std::function<void()> callback);

    /// For a sequence: adds a step after all the others.
    Tween Append(Tween step);

    bool Running() const;
    /// Leaves the value where it is and calls nothing.
    void Kill();
    /// Jumps to the end, with all callbacks. An endless tween ends with its current turn.
    void Complete();

private:
    std::weak_ptr<TweenState> state;
};

/// An empty row of steps.
Tween Sequence(const Tracked& owner);

/// Gives `apply` the eased progress from 0 to 1, for as long as `owner` exists. When it starts, it takes over from the
/// owner's other tweens of the same non-null `subject`: they still call back, but no longer apply.
Tween TweenProgress(const Tracked& owner, float seconds, std::function<void(float)> apply,
                    const void* subject = nullptr);

/// From whatever `get` gives when the tween starts, after any delay.
template <class Value, class Get, class Set>
Tween TweenValue(const Tracked& owner, Get get, Set set, Value to, float seconds, const void* subject = nullptr) {
    const auto apply = [=, from = std::optional<Value>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : LerpUnclamped(*from, to, t));
    };
    return TweenProgress(owner, seconds, apply, subject);
}

/// `field` is a float, `Vec2` or `Color` that lives as long as `owner`.
template <class Value>
Tween TweenField(const Tracked& owner, Value& field, std::type_identity_t<Value> to, float seconds) {
    return TweenValue(
        owner, [&field] { return field; }, [&field](Value value) { field = value; }, to, seconds, &field);
}

// These belong to the object, also when they are given one of its components.
Tween TweenPosition(Object& object, Vec2 to, float seconds);
/// Leaves y to others.
Tween TweenX(Object& object, float to, float seconds);
Tween TweenLocalPosition(Object& object, Vec2 to, float seconds);
Tween TweenScale(Object& object, Vec2 to, float seconds);
Tween TweenScale(Object& object, float to, float seconds);
Tween TweenAnchoredPosition(RectTransform& frame, Vec2 to, float seconds);
Tween TweenSizeDelta(RectTransform& frame, Vec2 to, float seconds);
Tween TweenColor(Drawable& drawable, Color to, float seconds);
Tween TweenAlpha(Drawable& drawable, float to, float seconds);

void KillTweens(const Tracked& owner);
void KillAllTweens();

}  // namespace engine
