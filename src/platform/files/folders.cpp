#include "platform/files/folders.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace platform {

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path UserDataFolder(std::string_view product) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / product;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share" / product;
    throw engine::FatalError("There is no home folder to keep the saved game in; name one with --data-dir.");
}

}  // namespace platform
