#pragma once

#include <cstdint>

namespace engine {

/// Game time follows the time scale and stands still in a pause; real time does not.
enum class Clock { Game, Real };

/// The frame clock, in seconds. It moves only when the engine is given a frame.
class Time {
public:
    /// Game time between two physics steps, and the most game time that one frame may bring, unless they are changed.
    static constexpr float kPhysicsStep = 0.02f, kLargestFrameStep = 0.1f;

    /// The length of this frame.
    static float Delta(Clock clock = Clock::Game) { return clock == Clock::Game ? delta : realDelta; }
    static float RealDelta() { return realDelta; }
    /// Time since the engine started.
    static double Now(Clock clock = Clock::Game) { return clock == Clock::Game ? now : realNow; }
    static double RealNow() { return realNow; }
    /// Forgives the rounding in a sum of frame lengths, so that a tenth of a second is six frames and not seven.
    static bool Reached(double time, Clock clock) { return Now(clock) + 1e-5 >= time; }
    static int64_t Frame() { return frame; }

    static float Scale() { return scale; }
    /// Takes effect with the next frame.
    static void SetScale(float value) { scale = value > 0 ? value : 0; }

    /// Game time between two physics steps. A step of 0 would never be done with, so it is kept above a floor. Like
    /// the scale, a new one takes effect with the next frame: the frame under way was measured at the old pace.
    static float PhysicsStep() { return physicsStep; }
    static void SetPhysicsStep(float seconds);
    /// A frame that took longer brings only this much game time: after a stall the game goes on from where it stood.
    static float LargestFrameStep() { return largestFrameStep; }
    static void SetLargestFrameStep(float seconds) { largestFrameStep = seconds > 0 ? seconds : 0; }

    static void Advance(float realSeconds);
    static void Reset();

private:
    inline static float scale = 1, delta = 0, realDelta = 0;
    inline static float physicsStep = kPhysicsStep, nextPhysicsStep = kPhysicsStep,
                        largestFrameStep = kLargestFrameStep;
    inline static double now = 0, realNow = 0;
    inline static int64_t frame = 0;
};

}  // namespace engine
