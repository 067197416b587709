#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/store/stored_value.h"

struct sqlite3;

namespace platform {

struct DatabaseError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// One SQLCipher file that holds one table of keys and values. Every failure throws `DatabaseError`.
class EncryptedDatabase {
public:
    /// Creates a missing file. An existing one must be whole and open with `hexKey`, which is 64 hex digits.
    EncryptedDatabase(const std::filesystem::path& file, const std::string& hexKey);

    StoredValues ReadAll();
    /// In one transaction, writes each of `keys` as `values` has it, and deletes those that it lacks.
    void Write(const std::set<std::string>& keys, const StoredValues& values);

private:
    void Execute(const std::string& sql);
    void CheckIntegrity();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace platform
