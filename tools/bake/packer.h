#pragma once

#include <vector>

#include "bake/image.h"

namespace bake {

constexpr int kPageSize = 2048;
/// Texels repeated around a picture, so that two smaller mipmap levels show nothing of its neighbours.
constexpr int kExtrusion = 4;
constexpr int kLargestPicture = kPageSize - 2 * kExtrusion;

/// Room to find on a page.
struct Cell {
    /// Cells of one group are drawn together, so they share a page if they can.
    int group = 0;
    /// The size is given; the corner is found.
    Area area;
    int page = 0;
};

/// Places every cell, and returns the number of pages that takes.
int Pack(std::vector<Cell>& cells);

}  // namespace bake
