#include "platform/store/store_folder.h"

#include "engine/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr size_t kKeyBytes = 32;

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
    for (int n = 1; fs::exists(refuge); ++n) refuge = WithSuffix(file, fmt::format(".damaged-{}", n));
    fs::rename(file, refuge);
    engine::Warn("{} cannot be used; it is kept as {}", file.string(), refuge.filename().string());
}

std::string LoadOrMakeKey(const fs::path& file) {
    if (fs::exists(file)) {
        const std::optional<std::string> key = ReadFile(file);
        if (!key) FailOn(file);
        if (key->size() == 2 * kKeyBytes && key->find_first_not_of("0123456789abcdef") == key->npos) return *key;
        RenameAside(file);
    }
    const std::string key = ToHex(SecureRandomBytes(kKeyBytes));
    if (!ReplaceFile(file, key)) FailOn(file);
    return key;
}

}  // namespace

StoreFolder::StoreFolder(const fs::path& folder)
    : lock(folder), databaseFile(folder / "save.db"), lastGoodFile(folder / "save.last-good.db") {
    const std::string key = LoadOrMakeKey(folder / "save.key");
    if (!TryOpen(key))
        Recover(key);
    else if (!CopyFile(databaseFile, lastGoodFile))
        engine::Warn("Cannot refresh {}; the older copy stays", lastGoodFile.string());
}

bool StoreFolder::TryOpen(const std::string& key) {
    if (!fs::exists(databaseFile)) return false;
    try {
        database.emplace(databaseFile, key);
        return true;
    } catch (const DatabaseError& error) {
        engine::Warn("Cannot open the saved game: {}", error.what());
        // Left in place, the journal would be played back into the file that comes next.
        RenameAside(WithSuffix(databaseFile, "-journal"));
        RenameAside(databaseFile);
        return false;
    }
}

void StoreFolder::Recover(const std::string& key) {
    if (fs::exists(lastGoodFile)) {
        engine::Warn("Going back to the last good copy of the saved game");
        if (!CopyFile(lastGoodFile, databaseFile)) FailOn(lastGoodFile);
        if (TryOpen(key)) return;
        // The copy's bytes have just been set aside under the database's name.
        fs::remove(lastGoodFile);
    }
    database.emplace(databaseFile, key);
}

}  // namespace platform
