#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

/// The harbor's button for the missions screen, with the number of rewards that wait there.
class MissionsFloatButton : public engine::Component {
public:
    static void Describe(engine::Type<MissionsFloatButton>& type);

    /// Does nothing for a new player, or during a tutorial that leads elsewhere.
    void Show();
    void Hide();

private:
    engine::Ref<engine::Label> completeMissionsCounter;
    engine::Ref<engine::Object> completeMissionsIndicator;
    engine::Ref<engine::Animator> mAnimator;
};

}  // namespace game
