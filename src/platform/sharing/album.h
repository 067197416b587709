#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/service.h"

namespace platform {

/// Where pictures are kept, so that `Device::Share` can hand them to other programs.
class Album : public engine::Service<Album> {
public:
    explicit Album(const std::filesystem::path& folder) : folder(absolute(folder)) {}

    /// The file's full path; nothing, with the reason logged, if it cannot be written.
    std::optional<std::filesystem::path> Save(std::string_view fileName, std::string_view png) const;

private:
    std::filesystem::path folder;
};

}  // namespace platform
