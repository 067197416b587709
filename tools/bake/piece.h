#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "bake/image.h"
#include "bake/svg.h"

namespace bake {

/// A piece's texels, and the box about its pivot that they cover.
struct Raster {
    Image image;
    Box box;
};

/// One picture to bake: a group of a sheet, in one of its looks.
struct Piece {
    /// Changes whenever `Render` would give something else.
    std::uint64_t Fingerprint() const;
    Raster Render() const;

    std::string name;
    std::string sheet;
    /// "file:line", for messages.
    std::string origin;
    /// A whole SVG document: this piece about the origin, with what it refers to.
    std::string document;
    double density = 1.7;  // texels per art unit
    /// Exact bounds; without them the piece is trimmed to its ink.
    std::optional<Box> box;
    std::array<double, 4> slice{};  // left, top, right, bottom
    bool opaque = false;
};

}  // namespace bake
