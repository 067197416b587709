/*
 * Makes tweens and changes them through their handles. Each factory ends in `TweenProgress`, which
 * creates the shared state and hands it to `Tweens`, whose list keeps it alive and plays it. A
 * handle holds only a weak pointer, so its methods lock that first and do nothing once the state
 * is gone. Setters change the state in place, and the copy they return names the same tween.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"
#include "engine/animation/tweens.h"
#include "engine/render/drawable.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

// Subjects: only their addresses matter.
constexpr char kPosition{}, kScale{}, kSize{};

// `target` is bound by its address, so it must live as long as `owner`. The address of `subject`
// is what makes two tweens of one owner rivals for the same property.
template <class Target, class Value>
Tween TweenProperty(Object& owner, Target& target, Value (Target::*get)() const, void (Target::*set)(Value), Value to,
                    float seconds, const char& subject) {
    return TweenValue(owner, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds, &subject);
}

}  // namespace

Tween Tween::With(Ease ease) {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

// Counted once, before the first turn; later turns follow without a pause.
Tween Tween::Delay(float seconds) {
    if (const auto tween = state.lock()) tween->delay = seconds;
    return *this;
}

Tween Tween::RealTime() {
    if (const auto tween = state.lock()) tween->clock = Clock::Real;
    return *this;
}

Tween Tween::Loop(int times) {
    if (const auto tween = state.lock()) tween->turns = times;
    return *this;
}

// Odd turns play `1 - progress`, so `Yoyo(2)` goes there and back and ends where it began.
Tween Tween::Yoyo(int times) {
    if (const auto tween = state.lock()) tween->yoyo = true;
    return Loop(times);
}

// There is room for one callback, so a second call replaces the first.
Tween Tween::Then(const Tracked& listener, std::function<void()> callback) {
    if (const auto tween = state.lock()) {
        tween->listener = &listener;
        tween->onComplete = std::move(callback);
    }
    return *this;
}

// The step's length is read here, so its delay and turns must be set before it is appended. Steps
// of 0.5 s and of 0.5 s after a delay of 1 s start at 0 and 0.5, and make a turn of 2 s.
Tween Tween::Append(Tween step) {
    const auto sequence = state.lock(), added = step.state.lock();
    if (!sequence || !added) return *this;
    // Out of the service's list, the step is played by the sequence alone. `added` keeps it alive
    // until `steps` holds it.
    Tweens::Get().Release(*added);
    sequence->steps.push_back({sequence->turnLength, added});
    sequence->turnLength += added->Length();
    return *this;
}

bool Tween::Running() const {
    const auto tween = state.lock();
    return tween && tween->Running();
}

// A tween without an owner no longer counts as running, and the next `Tweens::Step` drops it from
// the list.
void Tween::Kill() {
    if (const auto tween = state.lock()) tween->owner = nullptr;
}

void Tween::Complete() {
    const auto tween = state.lock();
    if (!tween) return;
    // `turn` counts from 0: an endless tween in its third turn has `turn` 2 and gets 3 turns in
    // all, so that `Length` reaches the end of the current one.
    if (tween->turns == kForever) tween->turns = tween->turn + 1;
    tween->PlayTo(tween->Length());
}

// It has no length until steps are appended; left empty, it ends the first time it is played.
Tween Sequence(const Tracked& owner) { return TweenProgress(owner, 0, nullptr); }

Tween TweenProgress(const Tracked& owner, float seconds, std::function<void(float)> apply, const void* subject) {
    const auto tween = std::make_shared<TweenState>();
    tween->owner = &owner;
    tween->subject = subject;
    tween->apply = std::move(apply);
    // A negative length becomes 0, and such a tween jumps to progress 1 as soon as its delay is
    // over.
    tween->turnLength = seconds > 0 ? seconds : 0;
    Tweens::Get().Add(tween);
    return Tween(tween);
}

Tween TweenPosition(Object& object, Vec2 to, float seconds) {
    return TweenProperty(object, object, &Object::Position, &Object::SetPosition, to, seconds, kPosition);
}

// y is read again at every call, so it can change meanwhile. The subject is still the whole
// position, so this overrules an earlier `TweenPosition` of the object.
Tween TweenX(Object& object, float to, float seconds) {
    const auto get = [&object] { return object.Position().x; };
    const auto set = [&object](float x) { object.SetPosition({x, object.Position().y}); };
    return TweenValue(object, get, set, to, seconds, &kPosition);
}

// Shares its subject with the world position, since both move the same object.
Tween TweenLocalPosition(Object& object, Vec2 to, float seconds) {
    return TweenProperty(object, object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds, kPosition);
}

Tween TweenScale(Object& object, Vec2 to, float seconds) {
    return TweenProperty(object, object, &Object::LocalScale, &Object::SetLocalScale, to, seconds, kScale);
}

Tween TweenScale(Object& object, float to, float seconds) { return TweenScale(object, {to, to}, seconds); }

Tween TweenAnchoredPosition(RectTransform& frame, Vec2 to, float seconds) {
    return TweenProperty(frame.Owner(), frame, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                         to, seconds, kPosition);
}

Tween TweenSizeDelta(RectTransform& frame, Vec2 to, float seconds) {
    return TweenProperty(frame.Owner(), frame, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds,
                         kSize);
}

// The field's own address is the subject, so two drawables of one object do not overrule each
// other.
Tween TweenColor(Drawable& drawable, Color to, float seconds) {
    return TweenField(drawable.Owner(), drawable.color, to, seconds);
}

Tween TweenAlpha(Drawable& drawable, float to, float seconds) {
    return TweenField(drawable.Owner(), drawable.color.a, to, seconds);
}

void KillTweens(const Tracked& owner) { Tweens::Get().Kill(&owner); }

void KillAllTweens() { Tweens::Get().Kill(nullptr); }

}  // namespace engine
