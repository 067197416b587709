#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Where the running program is.
std::filesystem::path ProgramFolder();

/// Where this user's data for a product belongs. It may not exist yet.
std::filesystem::path UserDataFolder(std::string_view product);

}  // namespace platform
