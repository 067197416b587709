/*
 * Builds a league's ranking as one list of records, ships and prizes mixed, and spawns a pooled
 * row for each. Both ways in clear the old rows, fill leaguePlayers, insert the prizes and set
 * nextOpponentIdx before they call SpawnRows, which reads the last two. Row positions count the
 * prizes while ranks count ships alone, so the two numbers drift apart down the table. The scroll
 * functions rely on nextOpponentIdx and on the content height that SpawnRows sets.
 */
#include "game/modes/league_table.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/modes/league_table_entry.h"
#include "game/online/backend_communication_handler.h"
#include "game/shell/pools_manager.h"
#include "game/state/local_data.h"

namespace game {
namespace {

constexpr int kPrizeId = -1;
constexpr engine::Color kOwnRowColor = engine::Color::FromRgb(0xb6ff9d);
/// White, so that a fade from it does not pass through grey.
constexpr engine::Color kNoTint{1, 1, 1, 0};

// The middle of a row, measured down from the top edge: row 0 lies at -50, row 2 at -250.
engine::Vec2 PositionOfRow(int idx) { return {0, -(static_cast<float>(idx) + 0.5f) * LeagueTable::kRowHeight}; }

}  // namespace

ENGINE_COMPONENT(LeagueTable);

void LeagueTable::Describe(engine::Type<LeagueTable>& type) {
    type.Field("GoldColor", &LeagueTable::GoldColor);
    type.Field("SilverColor", &LeagueTable::SilverColor);
    type.Field("BronzeColor", &LeagueTable::BronzeColor);
    type.Field("DefeatedColor", &LeagueTable::DefeatedColor);
}

void LeagueTable::ShowOwnLeague(int place) {
    BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    const InLeagueRewards& prizes = backend.RewardsInLeague();
    Clear();
    leaguePlayers = backend.LeagueHighscorePlayers();

    // A place below 1 puts the player first, and one past the end puts them last.
    const int rank = std::clamp<int>(place - 1, 0, std::ssize(leaguePlayers));
    leaguePlayers.insert(leaguePlayers.begin() + rank, LocalData::PlayerShipSetup.Get());
    InsertPrizes(prizes, rank + 1);

    // Each prize for a better place pushes the player's row down by one. At place 3 with prizes
    // for places 1 and 3, rank 2 plus one prize gives row 3; the prize for place 3 follows in row
    // 4, the first defeated one.
    const int ownRow = rank + static_cast<int>(std::distance(prizes.begin(), prizes.lower_bound(rank + 1)));
    // This is -1 when the player leads, and HighlightPlayerByIdx ignores that.
    nextOpponentIdx = ownRow - 1;
    SpawnRows(prizes, ownRow + 1);
}

void LeagueTable::ShowOtherLeague(std::vector<ShipSetupData> ships, const InLeagueRewards& prizes, bool leftBehind) {
    Clear();
    leaguePlayers = std::move(ships);
    InsertPrizes(prizes, LocalData::CurrentPlaceInLeague);
    nextOpponentIdx = 0;
    // The size is read after the prizes went in, so it lies past the last row and nothing counts
    // as defeated.
    SpawnRows(prizes, leftBehind ? 0 : static_cast<int>(leaguePlayers.size()));
}

void LeagueTable::Clear() {
    for (LeagueTableEntry* row : std::exchange(entries, {}))
        if (row) PoolsManager::Despawn(row->Owner());
}

void LeagueTable::InsertPrizes(const InLeagueRewards& prizes, int ownPlace) {
    const int ships = static_cast<int>(leaguePlayers.size());
    // From the bottom up, so that the places still to come are where they were.
    for (auto prize = prizes.rbegin(); prize != prizes.rend(); ++prize) {
        const int place = prize->first;
        // A prize goes in at place - 1, right above its ship. For ownPlace it goes one lower,
        // beneath that ship. Places past the last ship end up at the bottom, still in order.
        const int idx = std::clamp(place == ownPlace ? place : place - 1, 0, ships);
        leaguePlayers.insert(leaguePlayers.begin() + idx, {.ID = kPrizeId, .Lvl = place});
    }
}

void LeagueTable::SpawnRows(const InLeagueRewards& prizes, int firstDefeated) {
    engine::RectTransform& content = *Owner().Frame();
    content.SetSize({content.Size().x, kRowHeight * static_cast<float>(leaguePlayers.size())});

    for (int idx = 0, rank = 0; idx < std::ssize(leaguePlayers); ++idx) {
        LeagueTableEntry& row =
            *entries.emplace_back(PoolsManager::Spawn<LeagueTableEntry>(LeagueTableEntry::kTemplate));
        row.Owner().SetParent(&Owner(), engine::Keep::LocalPose);
        row.Owner().SetLocalScale(1);
        row.Owner().Frame()->SetAnchoredPosition(PositionOfRow(idx));
        row.RowButton->interactable = true;
        row.Idx = idx;

        const ShipSetupData& record = leaguePlayers[idx];
        const bool defeated = idx >= firstDefeated;
        if (record.ID == kPrizeId) {
            // The record's Lvl is the key into the prizes, so this must be the same map that
            // InsertPrizes was given.
            row.ShowPrize(prizes.at(record.Lvl), record.Lvl, defeated);
            row.SetEven(idx % 2 == 0);
            row.prizePlaceHightlightImage->color = defeated ? DefeatedColor : kNoTint;
        } else {
            row.ShowShip(record, rank, defeated);
            // The first three ships get no stripe unless they lie below the player's row.
            row.SetEven(idx % 2 == 0 && (rank >= kPodium || idx > nextOpponentIdx + 1));
            row.prizePlaceHightlightImage->color = defeated ? DefeatedColor : TintOf(idx, rank);
            ++rank;
        }
    }
}

engine::Color LeagueTable::TintOf(int idx, int rank) const {
    // Tested before the medals, so a player on the podium has this colour and not gold, silver or
    // bronze.
    if (idx == nextOpponentIdx + 1) return kOwnRowColor;
    return rank < kPodium ? std::array{GoldColor, SilverColor, BronzeColor}[rank] : kNoTint;
}

void LeagueTable::ScrollToPlayer(int rowsLower) { Owner().Frame()->SetAnchoredPosition(ScrollAtPlayer(rowsLower)); }

engine::Vec2 LeagueTable::ScrollAtPlayer(int rowsLower) const {
    const float view = Owner().Parent()->Frame()->Size().y, height = Owner().Frame()->Size().y;
    const float ownTop = static_cast<float>(nextOpponentIdx + 1) * kRowHeight;
    const engine::Vec2 top = ScrollAtTop();
    if (ownTop + kRowHeight <= view) return top;
    // With a height of 2000, a view of 800 and the player in row 12, one row lower gives 1200 +
    // 100 - 1000 = 300. Row 17 would give 800, which is cut to 600, where the table's bottom meets
    // the view's.
    return {top.x, std::min(ownTop + static_cast<float>(rowsLower) * kRowHeight - height / 2, -top.y)};
}

engine::Vec2 LeagueTable::ScrollAtTop() const {
    const engine::RectTransform& content = *Owner().Frame();
    // Both pivots count from the middle, so a view of 800 over a content of 2000 shows the top at
    // -600.
    return {content.AnchoredPosition().x, (Owner().Parent()->Frame()->Size().y - content.Size().y) / 2};
}

void LeagueTable::Slide(LeagueTableEntry& row, int idx, float seconds) {
    // A row that climbs passes in front of the others.
    const bool climbs = idx < row.Idx;
    if (climbs) row.Owner().SetSiblingIndex(Owner().ChildCount());
    row.Idx = idx;
    // A row that climbs to one of the top three positions loses its stripe.
    row.SetEven(idx % 2 == 0 && (!climbs || idx >= kPodium));
    engine::TweenAnchoredPosition(*row.Owner().Frame(), PositionOfRow(idx), seconds).RealTime();
}

void LeagueTable::FadeToDefeated(LeagueTableEntry& row, float seconds) const {
    engine::TweenColor(*row.prizePlaceHightlightImage, DefeatedColor, seconds).RealTime();
}

}  // namespace game
