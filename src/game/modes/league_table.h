#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/online/in_league_reward.h"
#include "game/state/ship_setup_data.h"

namespace game {

class LeagueTableEntry;

/// The rows of a league's ranking, with each prize above the ship of its place. They come from the pool and are laid
/// from the top of this object's rectangle, which is the content of a scroll view and has its pivot in the middle.
class LeagueTable : public engine::Component {
public:
    static constexpr float kRowHeight = 100;
    /// The ranks that have a medal and a colour of their own.
    static constexpr int kPodium = 3;

    static void Describe(engine::Type<LeagueTable>& type);

    /// The player's league, with the player at `place`. All below that row is defeated, also the prize of that place.
    void ShowOwnLeague(int place);
    /// A league that the player is not in. One that they have left behind is all defeated.
    void ShowOtherLeague(std::vector<ShipSetupData> ships, const InLeagueRewards& prizes, bool leftBehind);
    /// Gives the rows back to the pool.
    void Clear();

    /// Shows the top if the player's row is within sight of it. Otherwise the middle of the view comes to lie
    /// `rowsLower` rows below the top of the player's row, as far as the table reaches.
    void ScrollToPlayer(int rowsLower);
    /// The anchored positions that `ScrollToPlayer` takes, and that shows the top.
    engine::Vec2 ScrollAtPlayer(int rowsLower) const;
    engine::Vec2 ScrollAtTop() const;
    /// Moves a row to the position `idx`, without changing the order of `entries`.
    void Slide(LeagueTableEntry& row, int idx, float seconds);
    void FadeToDefeated(LeagueTableEntry& row, float seconds) const;

    /// The rows as built, from the top, and the record of each. A prize's has the `ID` -1 and its place as `Lvl`.
    std::vector<engine::Ref<LeagueTableEntry>> entries;
    std::vector<ShipSetupData> leaguePlayers;
    /// The row above the player's; 0 in another league.
    int nextOpponentIdx = 0;

private:
    void InsertPrizes(const InLeagueRewards& prizes, int ownPlace);
    void SpawnRows(const InLeagueRewards& prizes, int firstDefeated);
    engine::Color TintOf(int idx, int rank) const;

    engine::Color GoldColor, SilverColor, BronzeColor, DefeatedColor;
};

}  // namespace game
