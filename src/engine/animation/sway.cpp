/*
 * Swings, scrolls and spins an object around its resting pose. OnCreate makes channels for just
 * the parts that are set to move, OnUpdate mixes one common wave into them, and OnDisable puts the
 * resting values back.
 */
#include "engine/animation/sway.h"

#include "engine/animation/usual_clock.h"

namespace engine {
namespace {

float Travelled(double distance, float wrap) {
    // The remainder is taken in double, so that precision lasts over a long time, and it keeps its
    // sign: -370 at a wrap of 360 gives -10.
    return static_cast<float>(wrap != 0 ? std::fmod(distance, wrap) : distance);
}

}  // namespace

ENGINE_COMPONENT(Sway);

void Sway::Describe(Type<Sway>& type) {
    type.Field("x", &Sway::x);
    type.Field("y", &Sway::y);
    type.Field("tilt", &Sway::tilt);
    type.Field("pulse", &Sway::pulse);
    type.Field("period", &Sway::period);
    type.Field("phase", &Sway::phase);
    type.Field("spin", &Sway::spin);
    type.Field("scroll", &Sway::scroll);
    type.Field("wrap", &Sway::wrap);
    type.Field("speed", &Sway::speed);
    type.Field("clock", &Sway::clock);
    type.Field("shared", &Sway::shared);
}

void Sway::OnCreate() {
    const auto move = [&](PosePart part) { channels.emplace_back(part, PoseChannel(Owner(), part)); };
    // Decided once, so a part that is at zero here stays still later.
    if (x != 0 || scroll.x != 0) move(PosePart::X);
    if (y != 0 || scroll.y != 0) move(PosePart::Y);
    if (tilt != 0 || spin != 0) move(PosePart::Angle);
    if (pulse.x != 0) move(PosePart::ScaleX);
    if (pulse.y != 0) move(PosePart::ScaleY);
}

void Sway::OnUpdate() {
    // The shared time is worked out afresh in each frame, while an own time adds up, so that a new
    // speed counts only from then on.
    time = shared ? Time::RealNow() * speed : time + Time::Delta(clock.value_or(UsualClock(Owner()))) * speed;
    // At time 0, a phase of 0.25 starts at the crest. Without a period, only scroll and spin are
    // left.
    const float wave = period > 0 ? std::sin(2 * kPi * Travelled(time / period + phase, 1)) : 0;
    for (auto& [part, channel] : channels) {
        channel.Begin();
        channel.Mix(Deviation(part, wave));
        channel.Write();
    }
}

void Sway::OnDisable() {
    time = 0;
    for (auto& [part, channel] : channels) channel.Restore();
}

float Sway::Deviation(PosePart part, float wave) const {
    switch (part) {
        case PosePart::X: return x * wave + Travelled(scroll.x * time, wrap.x);
        case PosePart::Y: return y * wave + Travelled(scroll.y * time, wrap.y);
        case PosePart::Angle: return tilt * wave + Travelled(spin * time, 360);
        // Scale channels multiply, so rest is 1: a pulse of 0.1 swings between 0.9 and 1.1.
        case PosePart::ScaleX: return 1 + pulse.x * wave;
        default: return 1 + pulse.y * wave;
    }
}

}  // namespace engine
