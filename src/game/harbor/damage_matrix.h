#pragma once

#include <string>

namespace game {

struct ShipSetupData;

/// What a ship deals each second to the three kinds of hull, critical hits included.
struct DamageMatrix {
    float air = 0, water = 0, submarine = 0;
};

/// Counts the captain of the player's own league, whoever owns the ship.
DamageMatrix CalculateDamageMatrix(const ShipSetupData& ship);

/// One decimal up to 999; beyond it none, and a "K" for each factor of 1,000. A loss keeps its decimal, however large.
/// The decimal mark is that of the player's language.
std::string GetFormattedDps(float dps);

}  // namespace game
