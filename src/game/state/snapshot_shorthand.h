#pragma once

#include <string>
#include <string_view>

namespace game {

/// Older versions packed their snapshots: one-letter texts for common words, "¿" and "¡" for true and false, and from
/// the member "p125" on a tail that no longer parses. Gives plain JSON without that tail.
std::string ExpandSnapshotShorthand(std::string_view text);

}  // namespace game
