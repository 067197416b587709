#include "engine/text/glyph_bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFull = 255;

/// One row of a disc, from its middle outward.
struct DiscRow {
    int solid = 0;         // pixels that lie wholly inside
    std::vector<int> rim;  // how far inside the next ones lie, in 255ths of a pixel; negative just outside
};

std::vector<DiscRow> Disc(float radius, int reach) {
    std::vector<DiscRow> rows(2 * reach + 1);
    for (int y = -reach; y <= reach; ++y) {
        for (int x = 0; x <= reach; ++x) {
            const int depth = static_cast<int>((radius - std::sqrt(x * x + y * y)) * kFull);
            if (depth >= kFull)
                ++rows[y + reach].solid;
            else if (depth > -kFull)
                rows[y + reach].rim.push_back(depth);
        }
    }
    return rows;
}

/// The coverage of the pixel under the disc tells how far past its centre the true edge lies, which keeps the rim
/// smooth.
void Stamp(const DiscRow& row, std::uint8_t* middle, int coverage) {
    int x = row.solid;
    if (x > 0) std::fill(middle - x + 1, middle + x, kFull);
    for (int depth : row.rim) {
        for (std::uint8_t* pixel : {middle - x, middle + x}) *pixel = std::clamp<int>(depth + coverage, *pixel, kFull);
        ++x;
    }
}

bool IsInterior(const GlyphBitmap& glyph, int x, int y) {
    return std::min({glyph.At(x, y), glyph.At(x - 1, y), glyph.At(x + 1, y), glyph.At(x, y - 1), glyph.At(x, y + 1)}) ==
           kFull;
}

}  // namespace

GlyphBitmap Dilate(const GlyphBitmap& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<DiscRow> disc = Disc(radius, reach);
    GlyphBitmap grown{glyph.left - reach, glyph.top + reach, glyph.width + 2 * reach, glyph.height + 2 * reach, {}};
    grown.coverage.resize(grown.width * grown.height);

    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            if (IsInterior(glyph, x, y))
                grown.coverage[(y + reach) * grown.width + x + reach] = kFull;
            else if (glyph.At(x, y) > 0)
                for (int row = 0; row < std::ssize(disc); ++row)
                    Stamp(disc[row], &grown.coverage[(y + row) * grown.width + x + reach], glyph.At(x, y));
        }
    }
    return grown;
}

}  // namespace engine
