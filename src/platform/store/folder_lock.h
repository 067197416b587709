#pragma once

#include <filesystem>

namespace platform {

/// Keeps a second game out of a folder. The system lets go of it when the process dies, so it never goes stale.
class FolderLock {
public:
    /// Makes the folder if need be. Throws a `FatalError` when it cannot, or when the folder is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

}  // namespace platform
