#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace platform {

/// A file of lines with a size cap. When it is full it becomes "<file>.old", in place of the one before.
class RecordFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 512 << 10;

    explicit RecordFile(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);

    /// Nothing depends on a record, so one that cannot be written is dropped.
    void Append(std::string_view line);

private:
    void StartOver();

    std::filesystem::path file;
    std::uintmax_t maxBytes;
    std::uintmax_t size = 0;
    std::ofstream stream;
};

}  // namespace platform
