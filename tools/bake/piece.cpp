/*
 * Turns a piece's SVG document into texels. A piece with a box is rendered to just that box;
 * without one, the document is measured, rendered with a margin and cropped to its ink. Either way
 * the raster carries the box it covers in art units. `Render` puts the origin and name before
 * messages thrown here, which is why they begin with a verb.
 */
#include "bake/piece.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/packer.h"

namespace bake {
namespace {

void RequireFitsOnPage(int width, int height) {
    if (std::max(width, height) <= kLargestPicture) return;
    throw std::runtime_error(fmt::format("is {} x {} texels, and a page holds {}: lower its data-density or tile it",
                                         width, height, kLargestPicture));
}

Box ToArtUnits(Area area, double density) {
    return {area.x / density, area.y / density, area.width / density, area.height / density};
}

Area ToTexels(Box box, double density) {
    // Rounds outwards so that no edge is cut: at density 1.7, x 0.5 and width 2 span 0.85 to 4.25,
    // which gives texels 0 to 5.
    const int left = static_cast<int>(std::floor(box.x * density));
    const int top = static_cast<int>(std::floor(box.y * density));
    return {left, top, static_cast<int>(std::ceil((box.x + box.width) * density)) - left,
            static_cast<int>(std::ceil((box.y + box.height) * density)) - top};
}

Raster RenderBox(const std::string& document, Box box, double density) {
    const int width = std::max(1, static_cast<int>(std::lround(box.width * density)));
    const int height = std::max(1, static_cast<int>(std::lround(box.height * density)));
    RequireFitsOnPage(width, height);
    return {RenderSvg(document, box, width, height), box};
}

/// `border` clear texels stay around the ink.
Raster RenderTrimmed(const std::string& document, double density, int border) {
    const Area bounds = ToTexels(MeasureSvg(document), density);
    if (std::max(bounds.width, bounds.height) > 2 * kPageSize) RequireFitsOnPage(bounds.width, bounds.height);

    // A blur reaches beyond the bounds by an unknown distance: widen the view until its rim is clear.
    for (int margin = 4;; margin *= 4) {
        const Area view = bounds.Grown(margin);
        const Image image = RenderSvg(document, ToArtUnits(view, density), view.width, view.height);
        const Area ink = image.Ink();
        if (ink.width == 0) throw std::runtime_error("draws nothing");
        RequireFitsOnPage(ink.width + 2 * border, ink.height + 2 * border);
        // Ink on the rim may go on outside the view, so the next round looks further out: 4, 16,
        // then 64 texels.
        if (ink.x == 0 || ink.y == 0 || ink.x + ink.width == view.width || ink.y + ink.height == view.height) continue;

        // The rim is clear here, so a border of one texel still lies inside the view.
        const Area kept = ink.Grown(border);
        // The ink was found relative to the view. With the view at -14, kept.x at 2 and density 2,
        // the box starts at -12 texels, or -6 art units.
        return {image.Cropped(kept), ToArtUnits({view.x + kept.x, view.y + kept.y, kept.width, kept.height}, density)};
    }
}

/// Closes the hairlines that antialiasing leaves between shapes that touch.
void MakeOpaque(Image& image) {
    // Has to come before alpha is raised: half-covered red (128, 0, 0, 128) becomes full red,
    // where setting alpha alone would leave it dark.
    image.Unpremultiply();
    for (Texel& texel : image.texels) {
        if (texel.a == 0) throw std::runtime_error("is marked data-opaque but has clear parts");
        texel.a = 255;
    }
}

}  // namespace

// Covers what decides the texels; name and slice do not. A new field that changes the rendering
// has to be added here, or the cache returns stale rasters.
std::uint64_t Piece::Fingerprint() const {
    const Box area = box.value_or(Box{});
    return std::hash<std::string>{}(
        fmt::format("{} {} {} {} {} {} {}", density, opaque, area.x, area.y, area.width, area.height, document));
}

Raster Piece::Render() const {
    try {
        // The clear border lets the sampler smooth the outline of a turned or scaled picture.
        Raster raster = box ? RenderBox(document, *box, density) : RenderTrimmed(document, density, opaque ? 0 : 1);
        if (opaque) MakeOpaque(raster.image);
        return raster;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {} {}", origin, name, error.what()));
    }
}

}  // namespace bake
