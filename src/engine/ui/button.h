#pragma once

#include "engine/core/event.h"
#include "engine/scene/action.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// Takes taps on its object's rectangle. It sinks under the finger and greys its images while it is not interactable.
class Button : public Component, public PointerHandler {
public:
    static void Describe(Type<Button>& type);

    /// What a tap does: nothing unless the button is running and interactable.
    void Click();

    /// Raised before the action of every button that is not `silent`: the place for a click sound.
    inline static Event<> anyClicked;

    Action onClick;
    Event<> clicked;
    /// While false, the button still keeps touches from what is behind it.
    bool interactable = true;
    bool greys = true;
    bool silent = false;
    float pressedScale = 0.93f;
    Vec2 reach;  // canvas units beyond its rectangle in which a touch still counts

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void OnPointerDown(const Pointer&) override { pressed = true; }
    void OnPointerUp(const Pointer&) override { pressed = false; }
    void OnPointerClick(const Pointer&) override { Click(); }
    Rect TouchArea(const Rect& area) const override;

    float WantedGrey() const { return greys && !interactable ? 1 : 0; }
    void Sink(float factor);
    void Grey(float amount);

    bool pressed = false;
    float sunk = 1, grey = 0;
    Vec2 restScale, sunkScale;
};

}  // namespace engine
