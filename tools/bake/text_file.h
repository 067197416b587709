/*
 * Reads and writes whole text files in one call.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace bake {

/// Empty if there is no such file.
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    // Flushing here brings buffered write errors to light; the destructor would swallow them.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace bake
