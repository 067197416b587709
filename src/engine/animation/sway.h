#pragma once

#include <vector>

#include "engine/animation/property.h"
#include "engine/scene/component.h"

namespace engine {

/// Endless idle motion around the object's own pose, which code and animators may still change.
class Sway final : public Component {
public:
    static void Describe(Type<Sway>& type);

    /// Scales time; 0 holds it where it is.
    float speed = 1;
    float phase = 0;  // a share of the period

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    float Deviation(PosePart part, float wave) const;

    // How far a sine wave takes it to either side.
    float x = 0, y = 0, tilt = 0;
    Vec2 pulse;        // a share of its scale
    float period = 2;  // seconds

    float spin = 0;  // degrees a second
    Vec2 scroll;     // units a second
    Vec2 wrap;       // the distance after which scrolling starts over; 0 for never

    std::optional<Clock> clock;
    /// Follows the real time since the game began, so that copies move as one whenever each was made.
    bool shared = false;
    double time = 0;
    std::vector<std::pair<PosePart, Channel>> channels;
};

}  // namespace engine
