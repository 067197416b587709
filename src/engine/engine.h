#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace engine {

/// Owns the engine's systems, each of which is a `Service`, and runs them in the order of a frame.
class Engine {
public:
    explicit Engine(AudioOutput audioOutput = AudioOutput::None);
    ~Engine();

    /// One frame, without drawing.
    void Step(float realSeconds);
    void SetFocus(bool focused);
    /// Tells the components that the app is about to end.
    void Quit();

private:
    struct Systems;

    std::unique_ptr<Systems> systems;
};

}  // namespace engine
