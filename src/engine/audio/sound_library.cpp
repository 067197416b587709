/*
 * Lists the sound files by bare name at the start, and measures each one when it is first found.
 */
#include "engine/audio/sound_library.h"

#include <filesystem>

#include "engine/audio/decoder.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {

SoundLibrary::SoundLibrary() {
    for (const std::string& path : Assets::List("audio", ".flac")) {
        const std::string name = std::filesystem::path(path).stem();
        // `emplace` keeps the first file of a name, and the later one is only reported.
        if (!files.emplace(name, SoundFile{name, Assets::Locate(path)}).second)
            ReportError("{}: another recipe also makes a sound named \"{}\"", path, name);
    }
}

Sound SoundLibrary::Find(std::string_view name) {
    const auto found = files.find(name);
    if (found == files.end()) return {};
    SoundFile& file = found->second;
    // 0 means not yet measured. The `Sound` points into the map, which never moves its entries.
    if (file.seconds == 0) file.seconds = Decoder(file.path).Seconds();
    return Sound(file);
}

}  // namespace engine
