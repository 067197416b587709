#include "platform/files/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written <= 0) return false;
        content.remove_prefix(written);
    }
    return fsync(descriptor) == 0;
}

// A rename reaches the disk with its folder, so that a power cut right after cannot take back the new file.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;

    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, content);
    if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) {
        SyncFolder(file.parent_path());
        return true;
    }
    std::filesystem::remove(draft, error);
    return false;
}

bool ReplaceFileWith(const std::filesystem::path& file, const std::filesystem::path& from) {
    if (std::rename(from.c_str(), file.c_str()) != 0) return false;
    SyncFolder(file.parent_path());
    return true;
}

}  // namespace platform
