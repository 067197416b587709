/*
 * Opens the store's files in an order that matters: the lock first, then the key, then the
 * database that needs it. A database that opens and passes its check is copied over the last good
 * one; one that does not is set aside, and the copy takes its place, or an empty database if there
 * is no usable copy. Later, `ReplaceLastGood` builds a new copy from memory.
 */
#include "platform/store/store_folder.h"

#include "engine/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kKeyBytes = 32;

// Appends without a separator, unlike `/`: "save.db" and "-journal" give "save.db-journal", the
// name SQLite uses for its journal.
fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

bool CopyFile(const fs::path& from, const fs::path& to) {
    const std::optional<std::string> bytes = ReadFile(from);
    return bytes && ReplaceFile(to, *bytes);
}

[[noreturn]] void FailOn(const fs::path& file) {
    throw engine::FatalError(fmt::format("The game cannot use {}, so it could not keep your progress.", file.string()));
}

void RenameAside(const fs::path& file) {
    if (!fs::exists(file)) return;
    fs::path refuge = file;
    // `refuge` starts as the file itself, so the loop runs at least once. With "save.db.damaged-1"
    // taken, it ends at "save.db.damaged-2"; a rename onto a taken name would replace that file.
    for (int n = 1; fs::exists(refuge); ++n) refuge = WithSuffix(file, fmt::format(".damaged-{}", n));
    fs::rename(file, refuge);
    engine::Warn("{} cannot be used; it is kept as {}", file.string(), refuge.filename().string());
}

std::string LoadOrMakeKey(const fs::path& file) {
    if (fs::exists(file)) {
        const std::optional<std::string> key = ReadFile(file);
        // A key that is there but cannot be read stops the game, since a new key could not open
        // the existing database.
        if (!key) FailOn(file);
        if (key->size() == 2 * kKeyBytes && key->find_first_not_of("0123456789abcdef") == key->npos) return *key;
        RenameAside(file);
    }
    const std::string key = ToHex(SecureRandomBytes(kKeyBytes));
    // The key must be on disk before a database is encrypted with it, or the next start could not
    // open that database.
    if (!ReplaceFile(file, key)) FailOn(file);
    return key;
}

}  // namespace

StoreFolder::StoreFolder(const fs::path& folder)
    : lock(folder),
      databaseFile(folder / "save.db"),
      lastGoodFile(folder / "save.last-good.db"),
      key(LoadOrMakeKey(folder / "save.key")) {
    if (!TryOpen())
        Recover();
    else if (!CopyFile(databaseFile, lastGoodFile))
        engine::Warn("Cannot refresh {}; the older copy stays", lastGoodFile.string());
}

bool StoreFolder::ReplaceLastGood(const StoredValues& values) {
    // Written afresh from what the game holds, so that damage done to the database meanwhile cannot reach the copy.
    const fs::path draft = WithSuffix(lastGoodFile, ".draft");
    std::error_code ignored;
    // A leftover draft would be opened as an existing database, and its old rows would stay among
    // the new ones.
    fs::remove(draft, ignored);
    fs::remove(WithSuffix(draft, "-journal"), ignored);
    try {
        // `Write` touches only the keys it is given, so a full copy has to name them all.
        std::set<std::string> keys;
        for (const auto& entry : values) keys.insert(entry.first);
        // The temporary closes its connection at the end of this statement, before the draft is
        // moved.
        EncryptedDatabase(draft, key).Write(keys, values);
    } catch (const DatabaseError& error) {
        engine::Warn("Cannot refresh {}; the older copy stays: {}", lastGoodFile.string(), error.what());
        return false;
    }
    if (ReplaceFileWith(lastGoodFile, draft)) return true;
    engine::Warn("Cannot refresh {}; the older copy stays", lastGoodFile.string());
    return false;
}

bool StoreFolder::TryOpen() {
    if (!fs::exists(databaseFile)) return false;
    try {
        database.emplace(databaseFile, key);
        return true;
    } catch (const DatabaseError& error) {
        engine::Warn("Cannot open the saved game: {}", error.what());
        // Left in place, the journal would be played back into the file that comes next.
        RenameAside(WithSuffix(databaseFile, "-journal"));
        // The failed constructor has closed its connection by now, and `database` is still empty.
        RenameAside(databaseFile);
        return false;
    }
}

void StoreFolder::Recover() {
    if (fs::exists(lastGoodFile)) {
        engine::Warn("Going back to the last good copy of the saved game");
        // The copy itself may be sound, so the game stops here instead of starting over with an
        // empty database.
        if (!CopyFile(lastGoodFile, databaseFile)) FailOn(lastGoodFile);
        if (TryOpen()) return;
        // The copy's bytes have just been set aside under the database's name.
        fs::remove(lastGoodFile);
    }
    database.emplace(databaseFile, key);
}

}  // namespace platform
