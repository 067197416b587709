/*
 * Sets, advances and resets the shared frame clock; a new physics step waits in nextPhysicsStep
 * until Advance adopts it.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

void Time::SetPhysicsStep(float seconds) {
    constexpr float kShortestPhysicsStep = 0.0001f;
    nextPhysicsStep = std::max(seconds, kShortestPhysicsStep);
}

void Time::Advance(float realSeconds) {
    realDelta = realSeconds;
    physicsStep = nextPhysicsStep;
    // The cap follows the scaling: by default 0.08 s at scale 2 gives 0.1, not 0.16.
    delta = std::min(realSeconds * scale, largestFrameStep);
    realNow += realDelta;
    now += delta;
    ++frame;
}

void Time::Reset() {
    scale = 1;
    physicsStep = nextPhysicsStep = kPhysicsStep;
    largestFrameStep = kLargestFrameStep;
    delta = realDelta = 0;
    now = realNow = 0;
    frame = 0;
}

}  // namespace engine
