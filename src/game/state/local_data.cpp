/*
 * Defines the saved values that the header only declares, with guarded access to those kept by
 * index, and turns the whole local state into one text and back. Out-of-range indexes get fixed
 * answers on reading and are ignored on writing.
 */
#include "game/state/local_data.h"

#include "engine/core/log.h"
#include "game/state/constants.h"
#include "game/state/save_serize_struct.h"

namespace game {

// Not inline, so that the files which include the header need not compile the records' constructors.
Saved<ShipSetupData> LocalData::PlayerShipSetup{"current_players_ship_setup", &UnfittedShip};
Saved<std::vector<std::string>> LocalData::QuickFightPatterns{"quickfight_patterns"};
Saved<std::vector<Mission>> LocalData::ActiveDailyMissions{"active_daily"};
// The position is the pack's index and the string is its key in the store, so renaming a key would
// lose track of a purchase already saved.
Saved<bool> LocalData::starterPurchased[] = {Saved<bool>{"starter_purchased"}, Saved<bool>{"starter_purchased1"},
                                             Saved<bool>{"starter_purchased2"}, Saved<bool>{"starter_purchased3"},
                                             Saved<bool>{"starter_purchased4"}};

int LocalData::BottomPlace() { return Constants::PlacesInLeague(AvatarLvl); }

int LocalData::FirstPensionChance() { return Constants::PensionRareItemChanceIncrement; }

ShipSetupData LocalData::UnfittedShip() {
    ShipSetupData ship;
    ship.Lvl = -1;
    return ship;
}

int LocalData::GetAdvantureTokens(int lvl) {
    return lvl >= 0 && lvl < kAdventureLevelCount ? advantureStars->byLevel[lvl] : AdventureStars::kNotCompleted;
}

void LocalData::SetAdvantureTokens(int lvl, int value) {
    if (lvl >= 0 && lvl < kAdventureLevelCount)
        advantureStars.Edit([&](AdventureStars& stars) { stars.byLevel[lvl] = value; });
}

bool LocalData::GetIsStarterPurchased(int idx) {
    // An index past the last pack counts as purchased, a negative one as not purchased. Both are
    // settled before the array is touched.
    return idx >= kSpecialPackCount || (idx >= 0 && starterPurchased[idx]);
}

void LocalData::SetIsStarterPurchased(int idx, bool value) {
    if (idx >= 0 && idx < kSpecialPackCount) starterPurchased[idx] = value;
}

std::string LocalData::GetSerealizedSaves() { return SaveSerizeStruct::DefaultValue().Write(); }

bool LocalData::ApplyDownloadedSave(std::string_view saves) {
    SaveSerizeStruct snapshot;
    try {
        // Reading goes into a local snapshot, and Apply runs only once the whole text has been
        // read. A JsonError on the way therefore returns false without applying anything.
        snapshot.Read(saves);
    } catch (const JsonError& error) {
        engine::Warn("The cloud save is refused: {}", error.what());
        return false;
    }
    snapshot.Apply();
    return true;
}

void LocalData::Forget() {
    SavedBase::ForgetAll();
    DeathsStreak = 0;
}

}  // namespace game
