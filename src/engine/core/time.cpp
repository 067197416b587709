#include "engine/core/time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realSeconds) {
    // After a stall the game goes on from where it stood, instead of leaping ahead.
    constexpr float kLongestGameFrame = 0.1f;
    realDelta = realSeconds;
    delta = std::min(realSeconds, kLongestGameFrame) * scale;
    realNow += realDelta;
    now += delta;
    ++frame;
}

void Time::Reset() {
    scale = 1;
    delta = realDelta = 0;
    now = realNow = 0;
    frame = 0;
}

}  // namespace engine
