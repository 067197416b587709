/*
 * Draws the patterns for a pig hunt and counts their pigs. Both functions learn a pattern's
 * content from PigsIn, which spawns it from its pool, copies the list of enemies and puts it back
 * at once, so the pools must exist before either is called.
 */
#include "game/modes/hunt_draw.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/shell/pools_manager.h"
#include "game/world/pig_pattern_script.h"

namespace game {
namespace {

/// None if there is no such pattern: a save may name one that the game no longer has.
std::vector<std::string> PigsIn(const std::string& name) {
    engine::Object* object = PoolsManager::Item(name) ? PoolsManager::Spawn(name) : nullptr;
    if (!object) return {};
    const auto* pattern = object->Get<PigPatternScript>();
    // A copy, because the object goes back to its pool before the list is returned.
    std::vector<std::string> pigs = pattern ? pattern->EnemiesInPattern : std::vector<std::string>();
    PoolsManager::Despawn(*object);
    return pigs;
}

}  // namespace

std::vector<std::string> DrawPatterns(const std::set<std::string>& names, int pigTarget) {
    std::vector<std::string> usable(names.begin(), names.end()), candidates, draw;
    // The last pattern may overshoot: with a target of 10 and patterns of 4 pigs the total runs 4,
    // 8, 12, and three are drawn.
    for (int total = 0; total < pigTarget && !usable.empty();) {
        // Once each usable pattern has had its turn, a new round begins with all of them.
        if (candidates.empty()) candidates = usable;
        const std::string name = engine::Random().Pick(candidates);
        std::erase(candidates, name);
        if (const int pigs = static_cast<int>(PigsIn(name).size()); pigs > 0) {
            draw.push_back(name);
            total += pigs;
        } else {
            engine::Warn("Can't spawn pattern: {}", name);
            // Keeps the loop finite: a draw either adds at least one pig or removes a name for
            // good.
            std::erase(usable, name);
        }
    }
    return draw;
}

std::vector<PigCount> CountPigs(const std::vector<std::string>& patterns) {
    std::vector<PigCount> counts;
    for (const std::string& name : patterns) {
        const std::vector<std::string> pigs = PigsIn(name);
        if (pigs.empty()) engine::Warn("Can't spawn: {}", name);
        for (const std::string& kind : pigs) {
            // A linear search in a vector, where a map would lose the order of first appearance.
            const auto known = std::ranges::find(counts, kind, &PigCount::kind);
            if (known == counts.end())
                counts.push_back({kind, 1});
            else
                ++known->count;
        }
    }
    return counts;
}

}  // namespace game
