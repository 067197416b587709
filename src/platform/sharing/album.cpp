/*
 * Saves a picture in the album's folder under the given name, and logs a warning when that fails.
 */
#include "platform/sharing/album.h"

#include "engine/core/log.h"
#include "platform/files/files.h"

namespace platform {

std::optional<std::filesystem::path> Album::Save(std::string_view fileName, std::string_view png) const {
    std::filesystem::path file = folder / fileName;
    if (ReplaceFile(file, png)) return file;
    engine::Warn("Cannot save the picture {}", file.string());
    return std::nullopt;
}

}  // namespace platform
