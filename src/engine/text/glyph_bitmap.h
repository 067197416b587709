#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int left = 0;  // pixels from the pen to the left edge
    int top = 0;   // pixels from the baseline up to the top edge
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    std::uint8_t At(int x, int y) const {
        return x >= 0 && x < width && y >= 0 && y < height ? coverage[y * width + x] : 0;
    }
};

/// The glyph grown by `radius` pixels all round: its outline, with round joins. Stroking the contours instead would
/// leave pinholes wherever a counter is narrower than the stroke.
GlyphBitmap Dilate(const GlyphBitmap& glyph, float radius);

}  // namespace engine
