#pragma once

namespace engine {

/// Where the mix goes. The game behaves the same with each.
enum class AudioOutput {
    None,
    Speakers,  // as None if the machine has no sound device
    Loopback,  // into memory, through `Audio::Render`
};

}  // namespace engine
