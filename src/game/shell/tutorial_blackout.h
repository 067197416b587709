#pragma once

#include <string_view>
#include <vector>

#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Darkens the screen but for a few cut-outs, which alone let touches through, and shows a pressing paw and a tooltip.
/// Positions are screen pixels; sizes and offsets are canvas units.
class TutorialBlackout : public BaseUIMenu {
public:
    // Scales of the paw, named after the side from which it reaches in.
    static constexpr engine::Vec2 kFromBelowRight{1, 1}, kFromBelowLeft{-1, 1};
    static constexpr engine::Vec2 kFromAboveRight{1, -1}, kFromAboveLeft{-1, -1};

    static void Describe(engine::Type<TutorialBlackout>& type);

    /// A whole tutorial step: shows the overlay with a round cut-out over `target`, which may be on a canvas or in the
    /// world, and the paw on it. Both keep up with the target while its screen slides in.
    void PointAt(const engine::Object& target, int cutoutSize, engine::Vec2 handScale = kFromBelowRight,
                 engine::Vec2 handOffset = {});
    /// Leaves the tooltip on screen.
    void Hide() override;

    /// Leaves the other cut-outs as they are.
    void SetCutoutOverUiObj(engine::Vec2 pos, int size);
    void SetCutoutOverUiObj(engine::Vec2 pos1, int size1, engine::Vec2 pos2, int size2, engine::Vec2 pos3, int size3);
    void SetSquareCutoutOverUiObj(engine::Vec2 pos, engine::Vec2 size);

    /// `pos` is the spot that the paw presses.
    void SetTutorialHand(engine::Vec2 pos, engine::Vec2 scale = kFromBelowRight);
    void HideCurrentHand();
    /// Null while there is none.
    const engine::Object* CurrentHand() const { return currentHand.Get(); }

    /// Replaces the current tooltip by the one of this menu id. Tooltips show with or without the overlay.
    void ShowTultip(std::string_view tip);
    void HideCurrentTultip();
    /// The hull fuse tip asks first for the hull to be selected, then for the spare one to be dragged onto it.
    void ShowHullFuseHint(bool dragPhase);

private:
    void OnLateUpdate() override { FollowTarget(); }
    void FollowTarget();

    std::vector<engine::Ref<engine::Object>> cutoutRect;
    engine::Ref<engine::Object> squareCutoutRect, tutorHandsContainer;
    std::vector<engine::Ref<BaseUIMenu>> tutorTultips;
    engine::Ref<engine::Label> hullFuseHintTxt;

    engine::Ref<BaseUIMenu> currentTip;
    engine::Ref<engine::Object> currentHand;
    /// What `PointAt` was given.
    engine::Ref<const engine::Object> pointedAt;
    engine::Vec2 pointingOffset;
};

}  // namespace game
