#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory: RGBA with premultiplied alpha, the top row first.
struct Bitmap {
    static constexpr int kChannels = 4;

    /// All transparent.
    static Bitmap Blank(int width, int height) {
        return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * kChannels)};
    }

    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

/// Takes the file's channels as they are. Throws if it cannot be read.
Bitmap ReadPng(const std::string& file);
/// The bytes of a 24-bit PNG file, which shows the bitmap over black.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace engine
