/*
 * Appends lines to a file and counts its bytes, carrying on from the size found at the start, so
 * that Append can start over before a line would pass the cap.
 */
#include "platform/reporting/record_file.h"

namespace platform {

RecordFile::RecordFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : file(std::move(path)), maxBytes(maxBytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (const auto existing = std::filesystem::file_size(file, error); !error) size = existing;
    stream.open(file, std::ios::app);
}

void RecordFile::Append(std::string_view line) {
    const std::uintmax_t length = line.size() + 1;
    if (size + length > maxBytes) StartOver();
    stream << line << std::endl;
    size += length;
}

void RecordFile::StartOver() {
    // Closed first, since Windows may refuse to rename an open file.
    stream.close();
    std::error_code error;
    std::filesystem::rename(file, file.string() + ".old", error);
    stream.open(file, std::ios::trunc);
    size = 0;
}

}  // namespace platform
