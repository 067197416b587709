/*
 * Filters one sample at a time and carries two state values to the next, so every channel needs
 * its own filter, fed in order.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "clip.h"

namespace bake {

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    static constexpr float kFlatQ = 0.707f;

    explicit Filter(float hz, float q = kFlatQ) : damping(1 / q) { Tune(hz); }

    // The tangent shoots up towards half the sample rate, so the frequency is capped at 0.45 of
    // it, 19845 Hz.
    void Tune(float hz) { slope = std::tan(std::numbers::pi_v<float> * std::min(hz / kSampleRate, 0.45f)); }

    Output Step(float in) {
        const float high = (in - (damping + slope) * bandState - lowState) / (1 + slope * (damping + slope));
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = slope * high + band;
        lowState = slope * band + low;
        // The damping factor gives the band output a gain of 1 at its centre, whatever q is.
        return {low, band * damping, high};
    }

private:
    float damping;
    float slope = 0;
    float bandState = 0;
    float lowState = 0;
};

}  // namespace bake
