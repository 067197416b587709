/*
 * Plays a career in rounds: from the harbor it tries the errands in order until one finds
 * something to do, then returns and looks at what has been achieved. The errands act through taps,
 * but decide from the game's saved state and from the logbook's fights. `wantsLootbox` links them:
 * `Duel` sets it after a loss, `FightPigs` and `TendLootboxes` act on it, and the latter clears
 * it.
 */
#include "pilot/campaign/career.h"

#include <fmt/format.h>

#include <ranges>

#include "game/online/backend_communication_handler.h"
#include "game/rewards/missions_controller_script.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "pilot/campaign/navigator.h"
#include "pilot/campaign/shipwright.h"
#include "pilot/pilot.h"
#include "pilot/screen.h"

namespace pilot {
namespace {

using namespace game;

constexpr int kHopelessLosses = 8;

const auto& Lootboxes() { return InventoryScript::lootboxesInventory.lootboxesList; }

/// `kAdventureLevelCount` once all are won.
int NextAdventureLevel() {
    int level = 0;
    while (level < kAdventureLevelCount && LocalData::GetAdvantureTokens(level) >= 0) ++level;
    return level;
}

bool AdventureIsWon() { return NextAdventureLevel() == kAdventureLevelCount; }
bool LeaguesAreWon() { return LocalData::AvatarLvl >= kMaxLeague; }

}  // namespace

void Career::Play() {
    constexpr int kMostErrandsInVain = 400;
    // The order is the priority. `Duel` comes last and always gives true, so no round passes
    // without an errand.
    constexpr bool (Career::*kErrands[])() = {
        &Career::ClaimMissions, &Career::ClaimPension, &Career::TendLootboxes, &Career::Refit,
        &Career::TakePrestige,  &Career::FightPigs,    &Career::Duel,
    };
    const auto standing = [] {
        return std::tuple(LocalData::AvatarLvl.Get(), LocalData::CurrentPlaceInLeague.Get(), NextAdventureLevel());
    };

    ReturnToHarbor(pilot);
    // Counts rounds in a row that changed neither league, place nor adventure level. Any change,
    // even a lower place, starts the count again.
    for (int inVain = 0; !Finished();) {
        const auto before = standing();
        for (const auto errand : kErrands)
            if ((this->*errand)()) break;
        ReturnToHarbor(pilot);
        inVain = standing() == before ? inVain + 1 : 0;
        if (inVain == kMostErrandsInVain) throw std::runtime_error("the career gets no further: " + DescribeScreen());
    }
}

bool Career::Finished() const {
    if (Neglects() && DuelsLostInARow() >= kHopelessLosses) return true;
    // A prestige ends the career even if the plan names a league.
    return LocalData::Prestige > 0 || (plan.league && LocalData::AvatarLvl >= *plan.league);
}

bool Career::Neglects() const { return plan.neglectFrom && LocalData::AvatarLvl >= *plan.neglectFrom; }

int Career::DuelsLostInARow() const {
    int losses = 0;
    // Fights of other kinds are passed over: a lost duel, a won hunt and another lost duel make
    // two. Only fights since this career was created are known.
    for (const Logbook::Entry& fight : log.Fights())
        if (fight.mode == Fight::kLeague) losses = fight.won ? 0 : losses + 1;
    return losses;
}

bool Career::Go(std::string_view button, std::string_view screen) {
    // `Settle` plays through whatever the tap sets off, so a tutorial or a fight may pass before
    // the screens are compared.
    return TapIfOffered(pilot, button) && Settle(pilot) == screen;
}

bool Career::ClaimMissions() {
    if (MissionsControllerScript::GetCompleteMissionsCount() == 0 || !TapIfOffered(pilot, "OpenMissions")) return false;
    while (Settle(pilot) == "missions" && (TapIfOffered(pilot, "Claim") || TapIfOffered(pilot, "OpenCrate"))) continue;
    return true;
}

bool Career::ClaimPension() {
    constexpr float kScrolling = 2;  // seconds until the shop has brought the card into view
    if (!TapIfOffered(pilot, "PensionChest")) return false;
    pilot.Wait(kScrolling);
    // True is returned whether or not this is offered, since the errand has already left the
    // harbor.
    TapIfOffered(pilot, "ClaimPension");
    return true;
}

/// Keeps one box unlocking, and goes away until it is ready only when the ship needs it or the slots are full.
bool Career::TendLootboxes() {
    const auto chest = [](auto slot) { return fmt::format("Chest{}", slot); };
    const int opening = InventoryScript::lootboxesInventory.GetOpeningSlotIdx();
    // Nothing is unlocking, so the first filled slot is started. The button's number is the slot's
    // index: a box at index 2 is "Chest2".
    if (opening < 0) {
        const auto box = std::ranges::find_if_not(Lootboxes(), &Lootbox::IsEmpty);
        if (box == Lootboxes().end()) return false;
        if (Go(chest(box - Lootboxes().begin()), "lootbox_info")) TapIfOffered(pilot, "Unlock");
        return true;
    }

    const int secondsLeft = Lootboxes()[opening].SecondsLeftAt(BackendCommunicationHandler::instance->ServerTime());
    if (secondsLeft > 0 && !wantsLootbox && InventoryScript::lootboxesInventory.GetEmptySlotIdx() >= 0) return false;
    // One second more than is left, so that the box is due on return.
    if (secondsLeft > 0) pilot.Skip(secondsLeft + 1);
    ReturnToHarbor(pilot);
    // Looked up afresh, because the skip and the way back to the harbor may have changed the slot.
    if (Lootboxes()[opening].IsOpening()) TapIfOffered(pilot, chest(opening));
    // Cleared so that the next rounds can go on to the shipyard and a duel.
    wantsLootbox = false;
    return true;
}

bool Career::Refit() {
    if (Neglects() || !ShipNeedsWork()) return false;
    TapIfOffered(pilot, "ShipButton");
    while (Settle(pilot) == "shipyard" && ShipNeedsWork()) WorkOnShip(pilot);
    return true;
}

bool Career::TakePrestige() {
    if (!LeaguesAreWon() || !AdventureIsWon()) return false;
    if (Go("League", "map") && Go("MapPrestige", "prestige")) TapIfOffered(pilot, "TakePrestige");
    return true;
}

/// A level that was lost waits until the ship is clearly stronger, unless nothing else is left to do.
bool Career::AdventureIsWorthATry() const {
    constexpr double kClearlyStronger = 1.4;
    if (AdventureIsWon()) return false;
    // Newest first, so the latest try decides. After a loss at strength 100 the ship needs more
    // than 140.
    for (const Logbook::Entry& fight : log.Fights() | std::views::reverse) {
        // With the leagues won, one hunt since the last try is enough, so hunts and tries at a
        // lost level take turns.
        if (fight.mode == Fight::kPigHunt && LeaguesAreWon()) return true;
        if (fight.mode == Fight::kAdventure)
            return fight.won || LocalData::PlayerShipSetup->Strenth > kClearlyStronger * fight.strength;
    }
    return true;
}

bool Career::FightPigs() {
    // Before the last league the pigs are only fought for a lootbox; after it this errand always
    // applies, and `Duel` is no longer reached.
    if (!wantsLootbox && !LeaguesAreWon()) return false;
    const std::string button = AdventureIsWorthATry() ? fmt::format("Level{}", NextAdventureLevel()) : "PigHunt";
    if (Go("Adventure", "adventure_map") && Go(button, "fight_start")) TapIfOffered(pilot, "StartFight");
    return true;
}

bool Career::Duel() {
    if (Go("League", "map") && Go("MapFight", "league_table")) TapIfOffered(pilot, "TableFight");
    // Plays the duel to its end, so that the logbook holds the result before the next line counts
    // losses.
    Settle(pilot);
    wantsLootbox = !Neglects() && DuelsLostInARow() > 0;
    return true;
}

}  // namespace pilot
