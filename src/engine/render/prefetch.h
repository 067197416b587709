#pragma once

#include <string_view>

namespace engine {

/// Starts reading an atlas's pages in the background. They take memory until they are drawn.
void PrefetchAtlas(std::string_view atlas);

}  // namespace engine
