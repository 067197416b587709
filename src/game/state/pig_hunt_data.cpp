/*
 * Loads the pig hunt's balance for a league and keeps the set of unlocked patterns in step with
 * the key-value store. Both are cached in static members: the balance until another level is asked
 * for, the patterns until the set is deleted or forgotten. The functions that change or save the
 * set load it first, so callers need not.
 */
#include "game/state/pig_hunt_data.h"

#include "engine/core/markup.h"
#include "engine/core/random.h"
#include "game/state/ids.h"
#include "game/state/level_markup.h"
#include "game/state/text_lists.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

using platform::KeyValueStore;

constexpr const char* kPatternsKey = "unlocked_patterns";
constexpr size_t kFewestPatterns = 4;

}  // namespace

void PigHuntData::LoadLevelData(int lvlNumber) {
    const int number = std::min(lvlNumber, kLeagueCount);
    if (number != currentLoadedLvl) {
        ForEachNamed(engine::LoadMarkup("data/Levels.xml"), "level", [number](const engine::Element& level) {
            if (level["number"].Int() != number) return;
            ReadPigBalance<PigHuntData>(level);
            PiastresAmount = level["piastresAmount"].Float();
        });
        // The roll sits inside the level check, so loading the same level again keeps its zone.
        ZoneIdx = engine::Random().Range(0, kZoneCount);
        currentLoadedLvl = number;
    }
    LoadAvailablePatterns();
}

void PigHuntData::LoadAvailablePatterns() {
    // The flag is set before the work because UnlockPatterns and SaveUnlockedPatterns call back
    // into this function; set later, they would recurse without end.
    if (std::exchange(availiblePatternsLoaded, true)) return;
    UnlockedPatterns.clear();
    UnlockPatterns(KeyValueStore::Get().GetText(kPatternsKey));
    // Three saved patterns are too few, so the starters are added to them and the result is saved;
    // four are left alone.
    if (UnlockedPatterns.size() >= kFewestPatterns) return;
    UnlockPatterns(kStarterPatterns);
    SaveUnlockedPatterns();
}

void PigHuntData::UnlockPatterns(std::string_view patterns) {
    LoadAvailablePatterns();
    // An empty name must not enter the set, where it would count towards kFewestPatterns.
    for (const std::string& name : SplitList(patterns))
        if (!name.empty()) UnlockedPatterns.insert(name);
}

void PigHuntData::LockPatterns(std::string_view patterns) {
    LoadAvailablePatterns();
    for (const std::string& name : SplitList(patterns)) UnlockedPatterns.erase(name);
}

void PigHuntData::SaveUnlockedPatterns() {
    LoadAvailablePatterns();
    KeyValueStore::Get().SetText(kPatternsKey, JoinList({UnlockedPatterns.begin(), UnlockedPatterns.end()}));
}

// The set in memory stays until the next load, which clears it before reading.
void PigHuntData::DeleteUnlockedPatterns() {
    KeyValueStore::Get().Delete(kPatternsKey);
    availiblePatternsLoaded = false;
}

// The store is untouched. Level 0 marks that no balance is loaded, so the next load of a league
// from 1 up reads the file.
void PigHuntData::Forget() {
    UnlockedPatterns.clear();
    availiblePatternsLoaded = false;
    currentLoadedLvl = 0;
}

}  // namespace game
