#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"

/// Notes the name of every sound that starts while it lives.
class PlayedSounds : public engine::Tracked {
public:
    PlayedSounds() {
        engine::Audio::Get().started.Subscribe(*this,
                                               [this](engine::Sound sound) { names.emplace_back(sound.Name()); });
    }

    /// Those since the last call, in order.
    std::vector<std::string> Take() { return std::exchange(names, {}); }

private:
    std::vector<std::string> names;
};
