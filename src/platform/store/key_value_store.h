#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "platform/store/stored_value.h"

namespace platform {

class StoreFolder;

/// The saved state: typed values under text keys, encrypted on disk. Reads and writes touch memory only; `Commit`
/// saves everything that changed since the last one, whole or not at all.
class KeyValueStore : public engine::Service<KeyValueStore> {
public:
    /// Throws a `FatalError` when another game is running on the same folder, or when the folder cannot be written.
    explicit KeyValueStore(const std::filesystem::path& dataFolder);
    ~KeyValueStore();

    bool Has(std::string_view key) const { return values.contains(key); }
    /// Null when the key is absent. Valid until the key next changes.
    const StoredValue* Find(std::string_view key) const;

    /// An absent key gives `fallback`. So does a value of another type, which is set aside as damaged.
    int GetInt(std::string_view key, int fallback = 0);
    bool GetBool(std::string_view key, bool fallback = false);
    float GetFloat(std::string_view key, float fallback = 0);
    std::string GetText(std::string_view key, std::string fallback = {});

    void Set(std::string_view key, StoredValue value);
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetText(std::string_view key, std::string value) { Set(key, std::move(value)); }

    void Delete(std::string_view key);
    void DeleteAll();
    /// Logs a value that makes no sense to its reader and moves it to the first free key "damaged/KEY/N", N from 1.
    void SetAside(std::string_view key);

    /// Free when nothing changed. A failure is logged, and the changes stay pending for the next call.
    bool Commit();
    /// Commits, and makes what is saved the copy to which a database damaged later gives way. For what must outlast
    /// any such damage, such as a purchase, of which the store will not tell again. It writes the whole store.
    bool CommitAsLastGood();

private:
    template <class T>
    T Read(std::string_view key, T fallback);

    std::unique_ptr<StoreFolder> folder;
    StoredValues values;
    std::set<std::string> changedKeys;
    bool lastCommitFailed = false;
};

}  // namespace platform
