#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The content files, named by paths such as "data/upgrades.xml".
class Assets {
public:
    /// The folders to look in. A file in an earlier one hides its namesake in a later one.
    static void SetRoots(std::vector<std::string> folders);

    static bool Exists(std::string_view path);
    /// Where the file is on the disk. This and `Read` throw a ContentError for a missing file.
    static std::string Locate(std::string_view path);
    static std::string Read(std::string_view path);
    /// The paths of all files under `folder`, at any depth, that end in `suffix`; sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view suffix);
};

}  // namespace engine
