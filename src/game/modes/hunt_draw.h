#pragma once

#include <set>
#include <string>
#include <vector>

namespace game {

struct PigCount {
    std::string kind;
    int count = 0;

    bool operator==(const PigCount&) const = default;
};

/// Draws patterns at random until they hold `pigTarget` pigs, none twice before all have had their turn. Names that
/// the scene has no pool for are passed over, so the draw is empty if it has none of them.
std::vector<std::string> DrawPatterns(const std::set<std::string>& names, int pigTarget);

/// The pigs that these patterns bring, by kind, in the order in which they are first met.
std::vector<PigCount> CountPigs(const std::vector<std::string>& patterns);

}  // namespace game
