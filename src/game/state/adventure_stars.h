#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/ids.h"

namespace game {

/// The stars won on each adventure level, 0 to 3.
struct AdventureStars {
    static constexpr int kNotCompleted = -1;

    constexpr AdventureStars() { byLevel.fill(kNotCompleted); }

    /// All levels, joined by commas.
    std::string ToText() const;
    /// These stars with the first levels replaced by those of a comma list; nothing if an item is not an integer.
    std::optional<AdventureStars> OverlaidWith(std::string_view text) const;

    std::array<int, kAdventureLevelCount> byLevel;
};

}  // namespace game
