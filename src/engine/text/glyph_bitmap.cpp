#include "engine/text/glyph_bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFull = 255;

/// For each pixel of a square, how far inside a disc of `radius` it lies, in 255ths of a pixel.
std::vector<int> DiscDepths(float radius, int reach) {
    std::vector<int> depths;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x) depths.push_back(static_cast<int>((radius - std::hypot(x, y)) * kFull));
    return depths;
}

bool IsInterior(const GlyphBitmap& glyph, int x, int y) {
    return std::min({glyph.At(x, y), glyph.At(x - 1, y), glyph.At(x + 1, y), glyph.At(x, y - 1), glyph.At(x, y + 1)}) ==
           kFull;
}

}  // namespace

GlyphBitmap Dilate(const GlyphBitmap& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    const std::vector<int> disc = DiscDepths(radius, reach);
    GlyphBitmap grown{glyph.left - reach, glyph.top + reach, glyph.width + 2 * reach, glyph.height + 2 * reach, {}};
    grown.coverage.resize(grown.width * grown.height);

    // An edge pixel's coverage tells how far past its centre the true edge lies, which keeps the result smooth.
    const auto stampDisc = [&](int left, int top, int coverage) {
        for (int y = 0; y < side; ++y) {
            std::uint8_t* row = &grown.coverage[(top + y) * grown.width + left];
            const int* depths = &disc[y * side];
            for (int x = 0; x < side; ++x) row[x] = std::clamp<int>(depths[x] + coverage, row[x], kFull);
        }
    };
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (IsInterior(glyph, x, y))
                grown.coverage[(y + reach) * grown.width + x + reach] = kFull;
            else if (glyph.At(x, y) > 0)
                stampDisc(x, y, glyph.At(x, y));
        }
    }
    return grown;
}

}  // namespace engine
