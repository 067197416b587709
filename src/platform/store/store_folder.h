#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/encrypted_database.h"
#include "platform/store/folder_lock.h"

namespace platform {

/// The store's files in the data folder: the database, its last good copy, and its key.
/// A file that cannot be read is renamed, never overwritten.
class StoreFolder {
public:
    explicit StoreFolder(const std::filesystem::path& folder);

    EncryptedDatabase& Database() { return *database; }

    /// Makes `values` the copy that a damaged database gives way to. False, and the older copy stays, on a failure.
    bool ReplaceLastGood(const StoredValues& values);

private:
    bool TryOpen();
    void Recover();

    FolderLock lock;
    std::filesystem::path databaseFile;
    std::filesystem::path lastGoodFile;
    std::string key;
    std::optional<EncryptedDatabase> database;
};

}  // namespace platform
