#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Whole texels, y down.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    Area Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

/// Texels with premultiplied alpha, top row first.
struct Image {
    Image() = default;
    Image(int width, int height) : width(width), height(height), texels(static_cast<std::size_t>(width) * height) {}

    Texel& At(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    const Texel& At(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest area that holds everything visible; empty for a blank image.
    Area Ink() const;
    Image Cropped(Area area) const;
    /// Copies `source` to (x, y) and repeats its outermost texels `extrusion` times on every side.
    void Paste(const Image& source, int x, int y, int extrusion);
    /// Divides the alpha out of the colours, as picture viewers expect.
    void Unpremultiply();
    /// Compresses lightly: pages are written on every change and read while the player waits.
    void WritePng(const std::filesystem::path& file) const;

    int width = 0, height = 0;
    std::vector<Texel> texels;
};

}  // namespace bake
