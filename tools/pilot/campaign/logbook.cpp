/*
 * Turns the game's per-frame state into a list of finished fights, and that list into a JSON
 * report. `Watch` runs after every step, opens an entry when a fight begins, adds up its time and
 * moves it to `fights` once it is decided. The report then groups the same entries by league and
 * by adventure level.
 */
#include "pilot/campaign/logbook.h"

#include <nlohmann/json.hpp>

#include <map>

#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/modes/level_complete_menu.h"
#include "game/state/local_data.h"
#include "game/world/game_hud_script.h"
#include "game/world/special_effects_helper.h"
#include "pilot/pilot.h"

namespace pilot {
namespace {

using namespace game;
using Json = nlohmann::ordered_json;
using Entries = std::vector<Logbook::Entry>;

/// The times are those of the shortest, the middle and the longest fight.
Json Summary(Entries fights) {
    // Sorts its own copy, so the caller's entries stay in the order played. The list must not be
    // empty; the groups below hold at least one fight each. Of four fights, the one at index 2
    // counts as the middle.
    std::ranges::sort(fights, {}, &Logbook::Entry::seconds);
    const auto seconds = [&](size_t index) { return std::lround(fights[index].seconds); };
    return {{"fights", fights.size()},
            {"wins", std::ranges::count(fights, true, &Logbook::Entry::won)},
            {"seconds", {seconds(0), seconds(fights.size() / 2), seconds(fights.size() - 1)}}};
}

Json ByLeague(const Entries& fights) {
    constexpr const char* kModes[] = {"duels", "adventures", "hunts"};  // by their `Fight` values
    std::map<int, std::map<int, Entries>> leagues;
    for (const Logbook::Entry& fight : fights) leagues[fight.league][fight.mode].push_back(fight);

    Json rows = Json::array();
    for (const auto& [league, modes] : leagues) {
        Json& row = rows.emplace_back(Json{{"league", league}});
        for (const auto& [mode, entries] : modes) row[kModes[mode]] = Summary(entries);
    }
    return rows;
}

Json ByAdventureLevel(const Entries& fights) {
    std::map<int, Entries> levels;
    for (const Logbook::Entry& fight : fights)
        if (fight.mode == Fight::kAdventure) levels[fight.adventureLevel].push_back(fight);

    Json rows = Json::array();
    // Entries are in the order played, so the league shown is that of the latest try.
    for (const auto& [level, tries] : levels)
        rows.emplace_back(Json{{"level", level}, {"league", tries.back().league}}).update(Summary(tries));
    return rows;
}

}  // namespace

Logbook::Logbook(Pilot& pilot) {
    pilot.stepped.Subscribe(*this, [this](double) { Watch(); });
}

void Logbook::Watch() {
    GameplayGenerator* driver = SpecialEffectsHelper::generator;
    // Returns before `lastDriver` is updated, so a fight whose ship is not there yet still counts
    // as new once it appears.
    if (!driver || !driver->Player) return;
    const PlayerScript& ship = *driver->Player;
    const bool inDuel = LocalData::FightMode == Fight::kLeague;

    // Both exchanges run on each frame with a ship, whatever the mode, or the next comparison
    // would be with an outdated state.
    const bool shipCameIn = std::exchange(lastDriver, driver).Get() != driver;
    const bool duelOpened = std::exchange(duelWasWaiting, ship.ShootToStart) && !ship.ShootToStart;
    // A duel is timed from its opening shot, other fights from the ship's arrival. An entry still
    // running is replaced, so a fight that was broken off is not logged.
    if (inDuel ? duelOpened : shipCameIn)
        running = Entry{.mode = LocalData::FightMode,
                        .league = LocalData::AvatarLvl,
                        .adventureLevel = LevelCompleteMenu::CurrentAdvantureNum,
                        .strength = LocalData::PlayerShipSetup->Strenth};
    if (!running) return;

    running->seconds += engine::Time::RealDelta();
    // If both ships are down, the duel is a loss. Against pigs, a hidden HUD while the ship still
    // lives is the sign of a win.
    running->won = !ship.Dead && (inDuel ? driver->opponentPlayer->Dead : !ship.GameHud->visible);
    // Emptying `running` logs the fight once, though the same end state may be seen for many more
    // frames.
    if (running->won || ship.Dead) fights.push_back(*std::exchange(running, std::nullopt));
}

std::string Logbook::Report() const {
    constexpr double kHour = 3600;
    const Json report = {{"league", LocalData::AvatarLvl.Get()},
                         {"prestige", LocalData::Prestige.Get()},
                         {"fights", fights.size()},
                         {"wins", std::ranges::count(fights, true, &Entry::won)},
                         {"play_hours", std::round(engine::Time::RealNow() / kHour * 100) / 100},
                         {"leagues", ByLeague(fights)},
                         {"adventure", ByAdventureLevel(fights)}};
    return report.dump();
}

}  // namespace pilot
