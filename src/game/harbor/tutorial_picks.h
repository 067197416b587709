#pragma once

#include <optional>
#include <vector>

// The items, by strip index, that the shipyard's tutorials use. Each pick is one that the player can really make.

namespace game {

/// The first item of that id that is still in the strip, if there is one.
std::vector<int> PickForInstallTutorial(int catId);
/// A sound hull, then the cats that are strong against the opponent's hull: three items at most.
std::vector<int> PickForCounterTutorial(int opponentHullId);
/// The first slot of the ship that does not hold this item's twin already; empty if the hull has no slot.
std::optional<int> PickSlotFor(int idx);

/// The first item in a slot of the ship, or else a plain sniper.
std::optional<int> PickCatToFuseInto();
/// Another hull of the target's kind, or for any other target a plain sniper. Empty if the target is at its top level
/// or that fuse is beyond the player's coins and rubies together.
std::optional<int> PickFuseMaterial(int targetIdx);

}  // namespace game
