#pragma once

#include <filesystem>
#include <vector>

#include "bake/piece.h"

namespace bake {

/// The raster of each piece. Renders only those that `cacheFile` lacks, and then brings it up to date.
std::vector<Raster> RenderCached(const std::vector<Piece>& pieces, const std::filesystem::path& cacheFile);

}  // namespace bake
