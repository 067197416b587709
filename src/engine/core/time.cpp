#include "engine/core/time.h"

#include <algorithm>

namespace engine {

void Time::SetPhysicsStep(float seconds) {
    constexpr float kShortestPhysicsStep = 0.0001f;
    physicsStep = std::max(seconds, kShortestPhysicsStep);
}

void Time::Advance(float realSeconds) {
    realDelta = realSeconds;
    delta = std::min(realSeconds * scale, largestFrameStep);
    realNow += realDelta;
    now += delta;
    ++frame;
}

void Time::Reset() {
    scale = 1;
    physicsStep = kPhysicsStep;
    largestFrameStep = kLargestFrameStep;
    delta = realDelta = 0;
    now = realNow = 0;
    frame = 0;
}

}  // namespace engine
