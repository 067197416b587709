/*
 * Blends samples onto the resting value of one number and writes the result through the given
 * functions. A frame goes from Begin through Mix, with Settle after each layer, to Write; Restore
 * ends the animation.
 */
#include "engine/animation/channel.h"

#include "engine/core/math.h"

namespace engine {

void Channel::Begin() {
    if (!owner) return;
    // A value that differs from the last one read back was changed by other code. An Offset
    // resting at 10, written as 15 and found at 18, now rests at 13.
    if (const float current = get(); !begun || current != readBack) {
        const bool displaced = begun && written != resting;
        if (displaced && kind == Kind::Offset)
            resting += current - readBack;
        else if (displaced && kind == Kind::Factor && readBack != 0)
            resting *= current / readBack;
        else
            resting = current;
        written = readBack = current;
        begun = true;
    }
    pose = resting;
}

void Channel::Mix(float sample, float weight, std::optional<bool> relative) {
    if (kind == Kind::Picture) {
        if (weight >= 0.5f) pose = sample;
    } else if (kind == Kind::Flag || !relative.value_or(kind == Kind::Offset || kind == Kind::Factor)) {
        // Weighs the distance to `pose`, which stays put until Settle, so the order of a layer's
        // states does not matter.
        pending += (sample - pose) * weight;
    } else if (kind == Kind::Factor || kind == Kind::Share) {
        pending += pose * (sample - 1) * weight;
    } else {
        pending += sample * weight;
    }
}

void Channel::Write() {
    constexpr float kLeastTrue = 1e-3f;
    Settle();
    if (kind == Kind::Flag) pose = pose > kLeastTrue;
    if (kind == Kind::Share) pose = Clamp01(pose);
    if (pose == written || !owner) return;
    written = readBack = pose;
    set(pose);  // switching something may call back into this channel
    // Keeps what the getter really returns, or rounding would look like a change in the next
    // Begin. Switches are left out, so that a flip made during `set` still shows there.
    if (!IsDiscrete()) readBack = get();
}

void Channel::Restore() {
    if (!begun) return;
    Begin();
    Write();
    begun = false;
}

}  // namespace engine
