/*
 * Writes adventure stars as a comma list and reads such a list back over existing stars.
 */
#include "game/state/adventure_stars.h"

#include "engine/core/strings.h"
#include "game/state/text_lists.h"

namespace game {

std::string AdventureStars::ToText() const {
    std::vector<std::string> items;
    for (int stars : byLevel) items.push_back(std::to_string(stars));
    return JoinList(items);
}

std::optional<AdventureStars> AdventureStars::OverlaidWith(std::string_view text) const {
    AdventureStars result = *this;
    size_t level = 0;
    for (const std::string& item : SplitList(text)) {
        const std::optional<int> stars = engine::ParseNumber<int>(item);
        if (!stars) return std::nullopt;
        // Items beyond the last level are still parsed but then dropped; a short list such as
        // "3,2" changes levels 0 and 1 alone.
        if (level < byLevel.size()) result.byLevel[level++] = *stars;
    }
    return result;
}

}  // namespace game
