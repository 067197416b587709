#pragma once

namespace game {

/// The screen that presents the end of a league.
class LeagueEndMenuScript {
public:
    /// Saves the result for the next time the screen is due.
    static void SetLeagueResults(bool win, int number, int place);
};

}  // namespace game
