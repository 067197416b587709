#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
class TrailRenderer;
}  // namespace engine

namespace game {

/// A paw that shows a drag over and over, in real time. Spawn it from its pool where the drag starts; positions are in
/// the world.
class ConnectTutorialHand : public engine::Component {
public:
    struct Gesture {
        engine::Vec2 from, to;
    };

    static constexpr const char* kTemplate = "ConnectTutorialHand";

    static void Describe(engine::Type<ConnectTutorialHand>& type);

    /// Presses and pulls, as in aiming.
    void SetHandAnimation(engine::Vec2 endPosition);
    /// Presses, dips to pick an item out of its strip, and carries it.
    void SetHandAnimationItemDragNDrop(engine::Vec2 endPosition);
    /// Fades out, in game time, and returns to the pool.
    void TutorialFinished();

    /// Empty once the tutorial has finished.
    const std::optional<Gesture>& ShownGesture() const { return gesture; }

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }

    /// `dip` is a point to pass on the way.
    void Demonstrate(engine::Vec2 endPosition, std::optional<engine::Vec2> dip);
    void Stop();
    void LoopStart();
    void LoopEnd();
    void DespawnSelf();

    engine::Picture pressedHand, notPressedHand;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Tween sequence2, farewell;
    std::optional<Gesture> gesture;
};

}  // namespace game
