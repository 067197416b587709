/*
 * Serves reads and writes from a map loaded once at the start, and notes in `changedKeys` which
 * keys differ from the disk. `Commit` hands both to the database, which replaces the noted keys
 * that are in the map and deletes those that are not. The notes are dropped only after a
 * successful write, so a failed one is repeated whole.
 */
#include "platform/store/key_value_store.h"

#include "engine/core/log.h"
#include "platform/store/store_folder.h"

namespace platform {

KeyValueStore::KeyValueStore(const std::filesystem::path& dataFolder)
    : folder(std::make_unique<StoreFolder>(dataFolder)), values(folder->Database().ReadAll()) {}

KeyValueStore::~KeyValueStore() { Commit(); }

const StoredValue* KeyValueStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

template <class T>
T KeyValueStore::Read(std::string_view key, T fallback) {
    // `Find` gives null for an absent key and `get_if` passes that null on, so absence and a wrong
    // type both end up below; `SetAside` then ignores the absent key.
    if (const T* value = std::get_if<T>(Find(key))) return *value;
    SetAside(key);
    return fallback;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) { return Read(key, fallback); }
bool KeyValueStore::GetBool(std::string_view key, bool fallback) { return Read(key, fallback); }
float KeyValueStore::GetFloat(std::string_view key, float fallback) { return Read(key, fallback); }
std::string KeyValueStore::GetText(std::string_view key, std::string fallback) {
    return Read(key, std::move(fallback));
}

void KeyValueStore::Set(std::string_view key, StoredValue value) {
    // The type counts too: the integer 1 replaces a stored `true`, while an equal value leaves
    // nothing to commit.
    if (const StoredValue* old = Find(key); old && *old == value) return;
    changedKeys.emplace(key);
    values.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::Delete(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return;
    // The key stays noted after it has left the map; that is what makes `Write` delete its row.
    changedKeys.emplace(key);
    values.erase(found);
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

void KeyValueStore::SetAside(std::string_view key) {
    const StoredValue* damaged = Find(key);
    if (!damaged) return;
    std::string refuge;
    for (int n = 1; refuge.empty() || Has(refuge); ++n) refuge = fmt::format("damaged/{}/{}", key, n);
    engine::Warn("The saved value \"{}\" is damaged; it is kept as \"{}\"", key, refuge);
    // Copied before the original is deleted. Both keys are now noted, so one commit saves the move
    // whole.
    Set(refuge, *damaged);
    Delete(key);
}

bool KeyValueStore::Commit() {
    if (changedKeys.empty()) return true;
    try {
        folder->Database().Write(changedKeys, values);
    } catch (const DatabaseError& error) {
        // A full disk fails on every frame: one line is enough.
        if (!lastCommitFailed) engine::Warn("Cannot save the game, will keep trying: {}", error.what());
        lastCommitFailed = true;
        return false;
    }
    changedKeys.clear();
    lastCommitFailed = false;
    return true;
}

bool KeyValueStore::CommitAsLastGood() { return Commit() && folder->ReplaceLastGood(values); }

}  // namespace platform
