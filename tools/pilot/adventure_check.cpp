/*
 * Walks the adventure levels in ascending order and reports what does not fit together, without
 * playing a fight. One `Voyage` carries two sets from level to level, the pigs announced so far
 * and the patterns open to the hunt, so a level's verdict depends on the levels before it. For
 * each level it loads the game's static adventure data, then checks the fight itself, the
 * announcement, and last the hunt that the level leaves behind.
 */
#include "pilot/adventure_check.h"

#include <set>

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "game/shell/pool_list.h"
#include "game/state/advanture_data.h"
#include "game/state/ids.h"
#include "game/state/level_markup.h"
#include "game/state/pig_hunt_data.h"
#include "game/state/text_lists.h"
#include "game/world/pig_pattern_script.h"

namespace pilot {
namespace {

using namespace engine;
using game::AdvantureData;
using Names = std::set<std::string>;

// A fight with nine kinds passes and one with ten is reported, as is one with none.
constexpr size_t kMostKinds = 9;

Names PoolsOf(const std::string& scene) {
    Names names;
    const Object& root = Scenes::Get().Add(scene, LoadMarkup("scenes/" + scene + ".xml"), false);
    // Lists on inactive objects count too, so a pool is found even if its part of the scene starts
    // switched off.
    for (const auto* list : root.GetAllInChildren<game::PoolList>(Include::Inactive))
        for (const game::Pool& pool : list->pools) names.insert(pool.poolName());
    return names;
}

Names NamesIn(std::string_view list) {
    const std::vector<std::string> pieces = game::SplitList(list);
    Names names(pieces.begin(), pieces.end());
    // An empty piece would otherwise be looked up, and reported, as a pattern without a name.
    names.erase("");
    return names;
}

/// Goes through the levels in order, as a player does.
class Voyage {
public:
    void Check(int level) {
        // Set before anything is checked, because every report below names it.
        file = AdvantureData::FileOf(level);
        AdvantureData::LoadAdvantureData(level);

        Names waves;
        game::ForEachNamed(LoadMarkup(file), "pattern", [&](const Element& pattern) { waves.insert(pattern.text); });
        CheckFight(waves, "the level");
        // Comes after the level's own fight has been checked: a pig must be announced by an
        // earlier level or belong to the starter patterns before a level may use it.
        if (!AdvantureData::UnlockEnemy.empty()) announced.insert(AdvantureData::UnlockEnemy);
        for (const std::string& kind : announced) CheckPig(kind);

        // A pattern without pools is passed over here, since `CheckFight` reports it below as part
        // of `hunted`.
        for (const std::string& name : NamesIn(AdvantureData::UnlockPatterns))
            if (const auto* pattern = PatternOf(name); pattern && pattern->HasOwnPoints())
                ReportError("{}: {} has points of its own, which suit this level's tier only", file, name);
        // Merged before the locks are applied, so a level may lock what it has just unlocked. With
        // A and B open, a level that unlocks B and C and locks A leaves B and C.
        hunted.merge(NamesIn(AdvantureData::UnlockPatterns));
        for (const std::string& name : NamesIn(AdvantureData::LockPatterns))
            if (!hunted.erase(name)) ReportError("{}: {} is not there to be locked", file, name);
        CheckFight(hunted, "a hunt after it");
    }

private:
    void CheckFight(const Names& patterns, std::string_view what) const {
        const Names kinds = KindsIn(patterns);
        for (const std::string& kind : kinds)
            if (!announced.contains(kind)) ReportError("{}: {} has a {} that no level has announced", file, what, kind);
        if (kinds.empty() || kinds.size() > kMostKinds)
            ReportError("{}: {} has {} kinds of pig", file, what, kinds.size());
    }

    Names KindsIn(const Names& patterns) const {
        Names kinds;
        for (const std::string& name : patterns) {
            // `Pooled` reports a missing pool itself. The null pattern then adds no kinds to the
            // set.
            const auto* pattern = Pooled(name) ? PatternOf(name) : nullptr;
            if (pattern && !pattern->EnemiesInPattern.empty())
                kinds.insert(pattern->EnemiesInPattern.begin(), pattern->EnemiesInPattern.end());
            else
                ReportError("{}: {} brings no pigs", file, name);
        }
        return kinds;
    }

    /// Nothing if it has no pool, which the caller reports or leaves to `KindsIn`.
    const game::PigPatternScript* PatternOf(const std::string& name) const {
        // The pools are checked first, so no template is asked for under a name that lacks them.
        // The instances gather under `shelf`.
        return InBothPools(name) ? Template(name).Instantiate(&shelf)->Get<game::PigPatternScript>() : nullptr;
    }

    void CheckPig(const std::string& kind) const {
        if (!Pooled(kind)) return;
        for (const std::string& key : {"Enemy_" + kind, "Enemy_" + kind + "_Description"})
            if (!Localization::Has(key)) ReportError("{}: the text {} is missing", file, key);
    }

    /// A pool without a template is a fault of its own.
    bool Pooled(const std::string& name) const {
        const bool pooled = InBothPools(name);
        if (!pooled) ReportError("{}: {} needs a pool in the harbor and in the battle", file, name);
        return pooled;
    }

    bool InBothPools(const std::string& name) const { return harborPools.contains(name) && battlePools.contains(name); }

    // The order of these members matters: `KindsIn` runs while `announced` is initialized, and
    // uses the shelf, both pool sets, `file` and `hunted`. Its reports go under the starter
    // patterns, as no level has been loaded yet.
    Object& shelf = Scenes::Get().Add("Adventures", Element(), false);
    const Names harborPools = PoolsOf("Map"), battlePools = PoolsOf("Gameplay");
    std::string file = "the starter patterns";
    Names hunted = NamesIn(game::PigHuntData::kStarterPatterns);
    Names announced = KindsIn(hunted);
};

}  // namespace

void CheckAdventures() {
    Voyage voyage;
    for (int level = 0; level < game::kAdventureLevelCount; ++level) Guarded([&] { voyage.Check(level); });
}

}  // namespace pilot
