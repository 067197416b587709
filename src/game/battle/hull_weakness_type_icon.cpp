#include "game/battle/hull_weakness_type_icon.h"

#include "engine/text/label.h"
#include "game/shell/ship_texts.h"

namespace game {
namespace {

constexpr float kFadeTime = 0.1f;  // real seconds
/// The shipyard shows the tip without a delay, and has no room for it below hanging cats, so there it steps aside.
/// Without them it still keeps left of the hull's middle, where the hull-fuse tutorial's paw presses from below right.
constexpr float kNoDelay = 0.01f;
constexpr engine::Vec2 kShipyardPlace{-26, -11.5f};
constexpr float kShipyardShift = -14;

}  // namespace

ENGINE_COMPONENT(HullWeaknessTypeIcon);

void HullWeaknessTypeIcon::Describe(engine::Type<HullWeaknessTypeIcon>& type) {
    type.Field("weaknessTypeIcon", &HullWeaknessTypeIcon::weaknessTypeIcon);
    type.Field("localPosStandard", &HullWeaknessTypeIcon::localPosStandard);
    type.Field("localPosNoCatsInBottom", &HullWeaknessTypeIcon::localPosNoCatsInBottom);
}

void HullWeaknessTypeIcon::Show(int type, bool haveItemsInBottomSlots, float delay) {
    const bool inShipyard = delay < kNoDelay;
    if (haveItemsInBottomSlots)
        Owner().SetLocalPosition(inShipyard ? kShipyardPlace : engine::Vec2{0, localPosStandard});
    else
        Owner().SetLocalPosition({inShipyard ? kShipyardShift : 0, localPosNoCatsInBottom});
    if (std::exchange(visible, true)) return;

    engine::Object& text = weaknessTypeIcon->Owner();
    text.SetLocalScale({std::copysign(text.LocalScale().x, Owner().WorldScale().x), text.LocalScale().y});
    weaknessTypeIcon->SetText(WeaknessText(type));
    FadeTo(1, delay);
}

void HullWeaknessTypeIcon::Hide(bool immediately) {
    visible = false;
    FadeTo(0, 0);
    if (immediately) fade.Complete();
}

void HullWeaknessTypeIcon::FadeTo(float alpha, float delay) {
    fade.Kill();
    fade = TweenAlpha(*weaknessTypeIcon, alpha, kFadeTime).With(engine::Ease::InOutQuad).RealTime().Delay(delay);
}

}  // namespace game
