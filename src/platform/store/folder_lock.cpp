/*
 * Holds an exclusive `flock` on `save.lock` through a descriptor that stays open as long as the
 * object lives.
 */
#include "platform/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    // The error is ignored because opening the file fails next if the folder is not there.
    std::filesystem::create_directories(folder, error);
    descriptor = open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw engine::FatalError(fmt::format("The game cannot write to {}.", folder.string()));
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // A throwing constructor runs no destructor, so the descriptor is closed by hand.
        close(descriptor);
        throw engine::FatalError(fmt::format("The game is already running with the saves in {}.", folder.string()));
    }
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace platform
