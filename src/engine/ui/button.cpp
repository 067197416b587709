#include "engine/ui/button.h"

#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr float kSinkSpeed = 1.2f;  // scale a second
constexpr float kGreySeconds = 0.15f;

}  // namespace

ENGINE_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick);
    type.Field("interactable", &Button::interactable);
    type.Field("greys", &Button::greys);
    type.Field("silent", &Button::silent);
    type.Field("pressedScale", &Button::pressedScale);
    type.Field("reach", &Button::reach);
}

void Button::Click() {
    if (!Running() || !interactable) return;
    if (!silent) anyClicked.Raise();
    onClick();
    clicked.Raise();
}

void Button::OnEnable() { Grey(WantedGrey()); }

void Button::OnLateUpdate() {
    Sink(MoveTowards(sunk, pressed && interactable ? pressedScale : 1, kSinkSpeed * Time::RealDelta()));
    Grey(MoveTowards(grey, WantedGrey(), Time::RealDelta() / kGreySeconds));
}

void Button::OnDisable() {
    pressed = false;
    Sink(1);
}

/// The area does not sink with the button, or a finger near the edge would slip off.
Rect Button::TouchArea(const Rect& area) const { return {(area.min - reach) / sunk, (area.max + reach) / sunk}; }

/// An animator or a tween may set the scale meanwhile; the button then sinks from that.
void Button::Sink(float factor) {
    if (sunk == 1 && factor == 1) return;
    if (sunk == 1 || Owner().LocalScale() != sunkScale) restScale = Owner().LocalScale();
    sunk = factor;
    sunkScale = restScale * factor;
    Owner().SetLocalScale(sunkScale);
}

void Button::Grey(float amount) {
    if (std::exchange(grey, amount) == amount) return;
    for (Image* image : Owner().GetAllInChildren<Image>(Include::Inactive)) image->shading.greyscale = amount;
}

}  // namespace engine
