#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

/// The tip under a hull that shows, before a duel, which weapon hurts it most.
class HullWeaknessTypeIcon : public engine::Component {
public:
    static void Describe(engine::Type<HullWeaknessTypeIcon>& type);

    void Show(int type, bool haveItemsInBottomSlots, float delay);
    void Hide(bool immediately);

private:
    void OnDisable() override { Hide(true); }
    void FadeTo(float alpha, float delay);

    engine::Ref<engine::Label> weaknessTypeIcon;
    /// The tip's height with and without items below the hull.
    float localPosStandard = -8.2f, localPosNoCatsInBottom = -8.2f;
    engine::Tween fade;
    bool visible = false;
};

}  // namespace game
