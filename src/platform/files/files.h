#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Makes the folder if need be; only the user can read the file. After a crash it is wholly old or wholly new.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view content);
/// Puts `from`, which is on the disk already, in the place of `file`. After a crash `file` is wholly old or wholly new.
[[nodiscard]] bool ReplaceFileWith(const std::filesystem::path& file, const std::filesystem::path& from);

}  // namespace platform
