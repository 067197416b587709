#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/piece.h"

namespace bake {

/// Writes the pages `<name>_<number>.png` into `output`, and returns their lines of the picture index:
///
///     page FILE WIDTH HEIGHT
///     picture NAME  X Y WIDTH HEIGHT (texels)  X Y WIDTH HEIGHT (art units about the pivot)  SLICE (4)  OPAQUE
///
/// The pages' colours are premultiplied. Whatever is unchanged since the last run comes from `cache`.
std::string BakeAtlas(const std::string& name, const std::vector<Piece>& pieces, const std::filesystem::path& output,
                      const std::filesystem::path& cache);

}  // namespace bake
