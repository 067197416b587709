/*
 * Moves the content by drags, flings and springs within the positions that `Range` allows. A press
 * stops the motion, the start of a drag takes a `grip`, and each `OnDrag` moves the content with
 * the finger and tracks `velocity`. Once the grip is gone, `OnLateUpdate` spends that velocity and
 * brings the content back from beyond its ends. Moves pass through `MoveContentTo`, which leaves
 * an axis that doesn't scroll alone.
 */
#include "engine/ui/scroll_view.h"

#include "engine/render/mask.h"
#include "engine/ui/geometry.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

// Rates of exponential decay, a second.
constexpr float kFriction = 2;
constexpr float kEndFriction = 25;
constexpr float kSpringRate = 12;
constexpr float kVelocityTracking = 20;

constexpr float kGive = 0.5f;  // how much of the finger's movement the content follows, just beyond an end
// Below these the motion is cut off, as exponential decay alone would never reach zero.
constexpr float kRestSpeed = 5, kRestDistance = 0.5f;

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

/// What is left after this frame.
float Decay(float rate) { return std::exp(-rate * Time::RealDelta()); }

/// How far the content goes when the finger pulls it beyond an end: never the view's whole length.
float Stretch(float pull, float viewLength) {
    // Close to the end the content follows by about half, further out it lags more: a pull of 200
    // in a view of 400 gives 80. The test for 0 avoids 0 / 0 in a view without length.
    return pull == 0 ? 0 : pull * kGive * viewLength / (std::abs(pull) * kGive + viewLength);
}

}  // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("vertical", &ScrollView::vertical);
    type.Field("clips", &ScrollView::clips);
    type.Field("elastic", &ScrollView::elastic);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 position = ContentPosition();
    return {InverseLerp(range.max.x, range.min.x, position.x), InverseLerp(range.max.y, range.min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 fractions) {
    // The content's size may be out of date until its layout has run, and the range depends on it.
    ArrangeContent();
    // The range runs the other way, its minimum showing the right or top end; hence 1 minus the
    // fractions.
    MoveContentTo(Range().At(Vec2{1, 1} - fractions));
    velocity = {};
}

void ScrollView::OnFilled() {
    if (!content && Owner().ChildCount() > 0) content = Owner().Child(0).Frame();
    if (!Owner().Frame() || !content || content->Owner().Parent() != &Owner())
        throw std::invalid_argument("a ScrollView needs a size, and a direct child with a size as its content");
    if (clips && !Owner().Get<Mask>()) Owner().Add<Mask>();
}

void ScrollView::OnLateUpdate() {
    if (Dragging() || (velocity == Vec2{} && Overshoot(ContentPosition()) == Vec2{})) return;
    ArrangeContent();  // it may only seem out of range, having been filled in this frame

    Vec2 position = ContentPosition() + velocity * Time::RealDelta();
    const Vec2 overshoot = Overshoot(position);
    for (const auto axis : kAxes) {
        const float beyond = overshoot.*axis;
        const bool springs = elastic && std::abs(beyond) > kRestDistance;
        // The spring takes off a share of the overshoot: at 60 frames a second about 18% each
        // frame, so 100 becomes 82. Content that is inelastic, or within the rest distance, goes
        // straight to its end.
        position.*axis -= springs ? beyond * (1 - Decay(kSpringRate)) : beyond;
        velocity.*axis *= Decay(beyond == 0 ? kFriction : kEndFriction);
        if (std::abs(velocity.*axis) < kRestSpeed) velocity.*axis = 0;
    }
    MoveContentTo(position);
}

void ScrollView::OnDisable() {
    grip.reset();
    velocity = {};
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    // A disabled view gets this call too; without a grip, `OnDrag` then does nothing.
    if (!Running()) return;
    // Content that is caught while it springs back has been pulled further than it shows.
    const Vec2 pulled = ContentPosition() + Overshoot(ContentPosition()) * (1 / kGive - 1);
    grip = pulled - ScreenToLocal(Owner(), pointer.position);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!Dragging()) return;
    const Vec2 before = ContentPosition(), wanted = ScreenToLocal(Owner(), pointer.position) + *grip;
    const Vec2 pull = Overshoot(wanted), view = Owner().Frame()->Size();
    const Vec2 stretch = elastic ? Vec2{Stretch(pull.x, view.x), Stretch(pull.y, view.y)} : Vec2{};
    MoveContentTo(wanted - pull + stretch);
    // At 60 frames a second about 72% of the old velocity stays each frame, which evens out
    // jitter. Since a resting finger is reported too, a pause before lifting lets the fling die
    // away. A frame of no duration would divide by zero.
    if (Time::RealDelta() > 0)
        velocity = Lerp((ContentPosition() - before) / Time::RealDelta(), velocity, Decay(kVelocityTracking));
}

Rect ScrollView::Range() const {
    const Rect& view = Owner().Frame()->Area();
    const Vec2 scale = content->Owner().LocalScale();
    // A view from -100 to 100 and content from -250 to 250 at scale 1 give positions from -150,
    // the right end, to 150, the left end.
    Rect range{view.max - content->Area().max * scale, view.min - content->Area().min * scale};
    // Content smaller than the view gives a minimum above the maximum, which `std::clamp` does not
    // permit, so the range shrinks to the one point where the pivot rests.
    for (const auto axis : kAxes)
        if (range.min.*axis > range.max.*axis) range.min.*axis = range.max.*axis = view.At(content->Pivot()).*axis;
    return range;
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect range = Range();
    const Vec2 nearest{std::clamp(position.x, range.min.x, range.max.x),
                       std::clamp(position.y, range.min.y, range.max.y)};
    return (position - nearest) * Axes();
}

void ScrollView::MoveContentTo(Vec2 position) {
    const Vec2 now = ContentPosition();
    content->Owner().SetLocalPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

void ScrollView::ArrangeContent() const {
    if (auto* layout = content->Owner().Get<Layout>(); layout && layout->Enabled()) layout->Arrange();
}

}  // namespace engine
