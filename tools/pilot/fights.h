#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "game/state/inventory_item.h"
#include "pilot/script.h"

namespace pilot {

/// A ship of plain items, all of one tier and without the luck of a roll.
struct Fitting {
    int hull = game::ItemId::kBoat;
    int tier = 0;  // from 0
    /// The hull gets a slot for each entry; `ItemId::kNone` leaves it empty.
    std::vector<int> items;
    bool shield = false;
    bool rare = false;
};

/// Adds the items to the inventory and makes them the player's ship. Call it before the game starts.
void FitShip(const Fitting& fitting);

/// Goes straight into a fight, and returns once the player's ship is there. `mode` is a `game::Fight`; `level` is the
/// adventure level, or else the league.
void StartFight(Pilot& pilot, int mode, std::optional<int> level = {});

/// Makes every ship of the loaded league a copy of the player's. Call it before the opponent has come.
void MirrorRivals();

/// Pulls the captain back by hand and lets go, so that he fires `degrees` above the horizontal at full strength.
void FireCaptain(Pilot& pilot, float degrees);
/// Likewise, at the angle that carries the ball to a point of the world.
void FireCaptainAt(Pilot& pilot, engine::Vec2 target);
/// Fights pigs with the captain alone, and as a tutorial's hand shows, until a dialog or a result comes up.
void ShootPigs(Pilot& pilot);
/// These decide the fight with one blow. In the league they wait for the next duel and begin it. `hpLeft` is in 0-1.
void WinFight(Pilot& pilot, float hpLeft);
void LoseFight(Pilot& pilot);

// The script commands
void ShipCommand(Pilot& pilot, const Arguments& arguments);
/// Adds that many items of every kind and tier to the inventory.
void ItemsCommand(Pilot& pilot, const Arguments& arguments);
void FightCommand(Pilot& pilot, const Arguments& arguments);
void UntilBossCommand(Pilot& pilot, const Arguments& arguments);

}  // namespace pilot
