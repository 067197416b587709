#include "engine/text/glyph_atlas.h"

#include <utility>

#include "engine/text/font.h"

namespace engine {
namespace {

/// Half an octave apart, so that a label that grows in an animation needs only a few of them.
constexpr int kRasterSizes[] = {12, 16, 23, 32, 45, 64, 90, 128, 181, 256};
/// Small text is sampled from a finer raster, which keeps it sharp wherever it falls between two pixels.
constexpr float kOversampling = 1.41f;
constexpr float kLargeText = 45;  // pixels an em

constexpr float kOutlineStepsPerPixel = 4;
constexpr float kMaxOutline = 0.5f;  // ems
constexpr int kBorder = 1;           // clear texels around each glyph
constexpr int kShelfHeightStep = 8;
constexpr int kCrowdedFrames = 10;

int RasterSizeFor(float pixelsPerEm) {
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm, kLargeText) * kOversampling);
    return *std::lower_bound(std::begin(kRasterSizes), std::end(kRasterSizes) - 1, wanted);
}

Bitmap ToWhitePatch(const GlyphBitmap& glyph) {
    Bitmap patch = Bitmap::Blank(glyph.width + 2 * kBorder, glyph.height + 2 * kBorder);
    auto channel = patch.pixels.begin();
    for (int y = 0; y < patch.height; ++y)
        for (int x = 0; x < patch.width; ++x)
            channel = std::fill_n(channel, Bitmap::kChannels, glyph.At(x - kBorder, y - kBorder));
    return patch;
}

Rect TexelCentres(int x, int y, const Bitmap& patch, float divisor) {
    return {Vec2{x + 0.5f, y + 0.5f} / divisor, Vec2{x + patch.width - 0.5f, y + patch.height - 0.5f} / divisor};
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Font& font, unsigned id, float pixelsPerEm, float outline) {
    const int size = RasterSizeFor(pixelsPerEm);
    const Key key{&font, id, size, RoundToInt(std::clamp(outline, 0.f, kMaxOutline) * size * kOutlineStepsPerPixel)};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    const Glyph glyph = Add(key);
    return glyphs[key] = glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const Key& key) {
    GlyphBitmap bitmap = key.font->Rasterize(key.id, key.pixelsPerEm);
    if (key.outlineSteps > 0) bitmap = Dilate(bitmap, key.outlineSteps / kOutlineStepsPerPixel);
    const Bitmap patch = ToWhitePatch(bitmap);

    std::optional<Shelf> place = Reserve(patch.width, patch.height);
    if (!place) {
        StartAfresh();
        place = Reserve(patch.width, patch.height);
    }
    if (!place) return {};
    texture.Write(place->x, place->y, patch);
    return {.box = TexelCentres(bitmap.left - kBorder, bitmap.top + kBorder - patch.height, patch, key.pixelsPerEm),
            .uv = TexelCentres(place->x, place->y, patch, side)};
}

std::optional<GlyphAtlas::Shelf> GlyphAtlas::Reserve(int width, int height) {
    height = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.x + width <= side)
            return std::exchange(shelf, {shelf.x + width, shelf.y, height});

    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (width > side || y + height > side) return std::nullopt;
    shelves.push_back({width, y, height});
    return Shelf{0, y, height};
}

void GlyphAtlas::StartAfresh() {
    glyphs.clear();
    shelves.clear();
    if (Time::Frame() - pageFrame < kCrowdedFrames) side = std::min(2 * side, kMaxSide);
    pageFrame = Time::Frame();
    // A new texture, since quads that are already queued still show the old one.
    texture = Texture(side, side);
}

}  // namespace engine
