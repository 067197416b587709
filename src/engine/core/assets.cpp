/*
 * Looks up content files in a shared list of root folders, and reads or lists them. The roots are
 * state of the whole process, so SetRoots must run before any lookup; until then nothing is found.
 * Exists, Locate and Read all go through Find, so they agree on which root's copy counts.
 */
#include "engine/core/assets.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> roots;

std::optional<fs::path> Find(std::string_view path) {
    for (const fs::path root : roots)
        if (fs::is_regular_file(root / path)) return root / path;
    return std::nullopt;
}

}  // namespace

void Assets::SetRoots(std::vector<std::string> folders) { roots = std::move(folders); }

bool Assets::Exists(std::string_view path) { return Find(path).has_value(); }

std::string Assets::Locate(std::string_view path) {
    if (const auto file = Find(path)) return *file;
    throw ContentError(Location::In(path), "no such file");
}

std::string Assets::Read(std::string_view path) {
    const std::ifstream file(Locate(path), std::ios::binary);
    if (!file) throw ContentError(Location::In(path), "the file cannot be read");
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view suffix) {
    // The set merges a path found under several roots into one entry and keeps the result sorted.
    std::set<std::string> paths;
    for (const fs::path root : roots) {
        // A root may lack the folder, and iterating over a missing one would throw.
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && entry.path().native().ends_with(suffix))
                paths.insert(entry.path().lexically_relative(root));
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine
