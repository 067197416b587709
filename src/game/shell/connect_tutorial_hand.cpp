/*
 * Loops a tween sequence in which a hand fades in, drags to a point, fades out and goes back.
 * Demonstrate builds the loop from where the object stands, so the hand must be placed before it
 * is called. LoopStart and LoopEnd switch the picture and the trail at the two fades.
 */
#include "game/shell/connect_tutorial_hand.h"

#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "game/shell/pools_manager.h"

namespace game {
namespace {

using engine::Ease;
using engine::Vec2;

// In seconds.
constexpr float kFadeTime = 0.5f;
constexpr float kDragTime = 1;  // with the dip
constexpr float kDipTime = 0.3f;
constexpr float kReturnTime = 0.5f;

}  // namespace

ENGINE_COMPONENT(ConnectTutorialHand);

void ConnectTutorialHand::Describe(engine::Type<ConnectTutorialHand>& type) {
    type.Field("pressedHand", &ConnectTutorialHand::pressedHand);
    type.Field("notPressedHand", &ConnectTutorialHand::notPressedHand);
}

void ConnectTutorialHand::OnCreate() {
    sprite = Owner().GetInChildren<engine::Sprite>();
    trail = Owner().GetInChildren<engine::TrailRenderer>();
}

void ConnectTutorialHand::SetHandAnimation(Vec2 endPosition) { Demonstrate(endPosition, std::nullopt); }

void ConnectTutorialHand::SetHandAnimationItemDragNDrop(Vec2 endPosition) {
    constexpr Vec2 kDip{0, -0.6f};
    Demonstrate(endPosition, Owner().Position() + kDip);
}

void ConnectTutorialHand::Demonstrate(Vec2 endPosition, std::optional<Vec2> dip) {
    // A farewell still running from the last gesture would despawn the hand in the middle of the
    // new one.
    Stop();
    gesture = Gesture{Owner().Position(), endPosition};
    sprite->color.a = 0;
    // A loop that was cut off in mid-drag leaves the pressed picture and a live trail behind.
    LoopEnd();

    sequence2 = engine::Sequence(*this).RealTime().Loop();
    sequence2.Append(TweenAlpha(*sprite, 1, kFadeTime).Then(*this, [this] { LoopStart(); }));
    if (dip) sequence2.Append(TweenPosition(Owner(), *dip, kDipTime).With(Ease::InOutQuad));
    // With a dip the carry takes 1 - 0.3 = 0.7 seconds, so a whole loop lasts 2.5 seconds either
    // way.
    sequence2.Append(TweenPosition(Owner(), endPosition, dip ? kDragTime - kDipTime : kDragTime).With(Ease::InOutQuad));
    sequence2.Append(TweenAlpha(*sprite, 0, kFadeTime).Then(*this, [this] { LoopEnd(); }));
    // LoopEnd has stopped the trail and the hand is transparent, so the way back is not seen.
    sequence2.Append(TweenPosition(Owner(), gesture->from, kReturnTime));
}

void ConnectTutorialHand::TutorialFinished() {
    // Without a gesture there is nothing to end, and a second call must not restart the farewell.
    if (!gesture) return;
    Stop();
    farewell = TweenAlpha(*sprite, 0, kFadeTime).Then(*this, [this] { DespawnSelf(); });
}

void ConnectTutorialHand::Stop() {
    sequence2.Kill();
    farewell.Kill();
    gesture.reset();
}

void ConnectTutorialHand::LoopStart() {
    sprite->picture = pressedHand;
    trail->emitting = true;
}

void ConnectTutorialHand::LoopEnd() {
    sprite->picture = notPressedHand;
    trail->emitting = false;
}

void ConnectTutorialHand::DespawnSelf() { PoolsManager::Despawn(Owner()); }

}  // namespace game
