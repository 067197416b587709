#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/sound.h"

namespace engine {

/// The baked sounds by name. A file is first opened when its sound is asked for.
class SoundLibrary {
public:
    SoundLibrary();

    /// None for an unknown name.
    Sound Find(std::string_view name);

private:
    std::map<std::string, SoundFile, std::less<>> files;
};

}  // namespace engine
