#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/state/ship_setup_data.h"

namespace game {

/// The ships of a league table, without the player's own.
struct LoadedPlayers {
    static void Describe(JsonFields<LoadedPlayers>& json);

    /// Reads a decrypted league answer; nothing unless it is a list. A ship that the game could not field is left out.
    static std::optional<LoadedPlayers> FromAnswer(std::string_view answer);

    /// Fills the league's empty places with bots. A table that was full keeps the backend's order, and loses any
    /// ships that the league has no place for.
    void FillWithBots(int league);
    /// Strongest first; equals keep their order.
    void SortPlayers();

    std::vector<ShipSetupData> players;
};

}  // namespace game
