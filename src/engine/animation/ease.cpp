/*
 * Turns a share of time into a share of change. The helper curves all describe easing in; Out and
 * InOut mirror them for the other forms, and Eased picks one and pins both ends.
 */
#include "engine/animation/ease.h"

#include "engine/core/markup.h"

namespace engine {
namespace {

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Back(float t) {
    constexpr float kPull = 1.70158f;  // overshoots by a tenth
    return t * t * ((kPull + 1) * t - kPull);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

/// A ball's fall and its three ever lower hops, played backward.
float Bounce(float t) {
    // The first fall takes 1 and the hops take 1, 0.5 and 0.25, which makes 2.75.
    constexpr float kFalls = 2.75f;  // the whole, measured in the time of the first fall
    const float time = (1 - t) * kFalls;
    // An arc is `halfLength` squared high at `top` and meets the ground `halfLength` to either
    // side, so the greatest of the four is the one in the air.
    const auto hop = [time](float top, float halfLength) { return Quad(halfLength) - Quad(time - top); };
    return std::max({hop(0, 1), hop(1.5f, 0.5f), hop(2.25f, 0.25f), hop(2.625f, 0.125f)});
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// For Quad at 0.75, the second half gives 1 - Quad(0.5) / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
    // Expo alone would start at 2^-10 instead of 0, and Step relies on this line to reach 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::OutBounce: return Out(Bounce, t);
        case Ease::InOutBounce: return InOut(Bounce, t);
    }
    return t;
}

void Read(const Attribute& source, Ease& ease) {
    // The names must keep the order of the enumerators, as the choice is cast straight to Ease.
    ease = static_cast<Ease>(
        source.Choice({"Linear", "Step", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InExpo",
                       "OutExpo", "InBack", "OutBack", "OutElastic", "OutBounce", "InOutBounce"}));
}

}  // namespace engine
