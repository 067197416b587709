// The win screen after a run of duels: places, their prizes, and the replay of the climb.

#include "engine/ui/button.h"
#include "game/battle/duel_reward.h"
#include "game/modes/fight_reports.h"
#include "game/modes/league_table.h"
#include "game/modes/league_table_entry.h"
#include "game/modes/level_complete_menu.h"
#include "game/online/analytics_events_handler.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/shell/esc_handler.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using engine::RealSeconds;

constexpr int kFeedbackLeague = 3;
constexpr int kCaptainsShot = 4;
// Seconds
constexpr float kReplayDelay = 1.2f, kStrikeInterval = 0.55f;
constexpr float kMarkFade = 0.25f, kRowMove = 0.5f;
// Each pause runs from the start of the animation before it: 0.75 - 0.25 and 1 - 0.5 both leave
// half a second of rest once it has ended.
constexpr float kPauseAfterMark = 0.75f, kPauseAfterMove = 1;

/// The `count` ships above the player's row, nearest first.
std::vector<engine::Ref<LeagueTableEntry>> ShipsAbovePlayer(const LeagueTable& table, int count) {
    std::vector<engine::Ref<LeagueTableEntry>> ships;
    // Walks up from the row over the player and skips prize rows: with nextOpponentIdx 5, a prize
    // in row 4 and a count of 2, the result is rows 5 and 3. It is shorter than count when the top
    // is reached, and empty for a count of 0.
    for (int idx = table.nextOpponentIdx; idx >= 0 && std::ssize(ships) < count; --idx)
        if (table.entries[idx]->isPlayer) ships.push_back(table.entries[idx]);
    return ships;
}

}  // namespace

void LevelCompleteMenu::OnRegattaEnemyDefeated() {
    using Analytics = AnalyticsEventsHandler;
    const int league = LocalData::AvatarLvl;
    // The place changes first, since the prize is looked up by the new one: a win at place 8 takes
    // the prize of place 7.
    LocalData::CurrentPlaceInLeague -= 1;
    LocalData::WinsInLeague += 1;

    // Saved together with its place: a place is won only once, and the game may be closed before the win screen.
    const InLeagueRewards& prizes = BackendCommunicationHandler::instance->RewardsInLeague();
    // The iterator serves again for the doubling below, so prizes must not change in between.
    const auto prize = prizes.find(LocalData::CurrentPlaceInLeague);
    if (prize != prizes.end()) earnedRewards.push_back(GrantPlacePrize(prize->second));

    Analytics::TrackProgressionComplete(fmt::format("League{}", league));
    Analytics::DesignEvent("Fights", "Regatta", "RegattaWin", league, true, true);
    Analytics::DesignEventGA(fmt::format("Progres:League{}FightWon", league),
                             static_cast<float>(LocalData::CurrentPlaceInLeague));
    // Average per shot: 12 s over 8 shots is 1.5 s, and no shots give 0 instead of a division by
    // zero.
    const double aimTime = ShotsCount > 0 ? TotalAimTime / static_cast<float>(ShotsCount) : 0;
    Analytics::TrackRegattaWin(league, LocalData::WinsInLeague, LocalData::ShipyardOpenCount, ShotsCount, HitsCount,
                               aimTime);

    // Reset only now that the reports above have read them. The coin counters stay, as
    // ShowDuelReward still needs CoinsPickup.
    LocalData::ShipyardOpenCount = 0;
    ShotsCount = HitsCount = 0;
    TotalAimTime = 0;

    // The prize's doubling is kept with it, and reported after the win, as the win screen presents it.
    if (prize != prizes.end() && !doubleBlocked)
        DropPreviewMenu::GrantDoubling(prize->second.coins, prize->second.rubies);
    duelCats = GrantDuelReward(*this);
    SettleClimb();
}

// What the run as a whole brings, kept with the duel that brings it.
void LevelCompleteMenu::SettleClimb() {
    const int league = LocalData::AvatarLvl;
    // The run stops on the top place, so this is its one duel that reaches it.
    if (LocalData::CurrentPlaceInLeague <= 1) LocalData::PlayerShipSetup.Edit([](ShipSetupData& ship) { ++ship.Lvl; });
    // Holds for a win in this league during a run that began at the place numbered PlacesInLeague.
    // Later duels of such a run set the flag again to the same value.
    if (!LocalData::FeedbackScreenShown && league == kFeedbackLeague &&
        SessionStartPlaceInLeague == Constants::PlacesInLeague(league))
        LocalData::NeedShowFeedback = true;
    if (LocalData::CanSetFirstWinFlag) LocalData::FirstWinInLeague = true;
}

void LevelCompleteMenu::ShowDuelReward() {
    // The member hides the free function of the same name, hence the game:: prefix. The cats are
    // moved out, so a second call shows none.
    game::ShowDuelReward(*escHandler->dropMenu, Purse, std::exchange(duelCats, {}), CoinsPickup);
    CoinsSpawned = CoinsPickup = 0;
}

void LevelCompleteMenu::ShowLeagueRun() {
    const int league = LocalData::AvatarLvl;
    // The duels have already lowered CurrentPlaceInLeague, so the table is laid out for the place
    // at the start, from which the replay climbs.
    table->ShowOwnLeague(SessionStartPlaceInLeague);
    table->ScrollToPlayer(0);
    for (LeagueTableEntry* row : table->entries) row->RowButton->interactable = false;
    Start(ShowRegattaFightResult());

    LocalData::UnfinishedLeagueFight = false;
    BackendCommunicationHandler::instance->PostFightResults(LocalData::PlayerShipSetup.Get());
    if (LocalData::DeathsStreak > 0) LocalData::DeathsStreak = 0;
    ReportControls("Regatta", league);
}

engine::Routine LevelCompleteMenu::ShowRegattaFightResult() {
    const engine::Ref<SfxManager> sounds = Singletons::Get<SfxManager>();
    const int place = LocalData::CurrentPlaceInLeague;
    const auto beaten = ShipsAbovePlayer(*table, SessionStartPlaceInLeague - place);
    const engine::Ref<LeagueTableEntry> own = table->entries.at(table->nextOpponentIdx + 1);
    // With own in row 9, ships in rows 8 and 6, a prize in row 7 and two wins, newIdx is 6. When
    // no ship was beaten it is own's present row.
    const int newIdx = beaten.empty() ? own->Idx : beaten.back()->Idx;

    co_await RealSeconds(kReplayDelay);
    for (LeagueTableEntry* ship : beaten) {
        co_await RealSeconds(kStrikeInterval);
        ship->FadeInMark(kMarkFade);
        sounds->PlayShipShotAudio(kCaptainsShot);
    }
    co_await RealSeconds(kPauseAfterMark);
    for (LeagueTableEntry* ship : beaten) table->FadeToDefeated(*ship, kRowMove);
    co_await RealSeconds(kPauseAfterMove);

    // Every row from newIdx down to the one above own moves down by one, prizes passed on the way
    // included: rows 6, 7 and 8 go to 7, 8 and 9, and own takes 6. It moves last because its Idx
    // is the loop's bound.
    for (int idx = newIdx; idx < own->Idx; ++idx) table->Slide(*table->entries[idx], idx + 1, kRowMove);
    own->Renumber(place);
    table->Slide(*own, newIdx, kRowMove);
    sounds->PlayAnnounceCatsAppearSound();
    co_await RealSeconds(kPauseAfterMove);

    // Rows above newIdx have not moved, so this index still finds the row over the player. If that
    // row is a prize, the two swap places and the player ends at newIdx - 1.
    if (newIdx > 0 && !table->entries[newIdx - 1]->isPlayer) {
        const engine::Ref<LeagueTableEntry> prize = table->entries[newIdx - 1];
        sounds->PlayPrizeInTable();
        prize->FadeInMark(kMarkFade);
        co_await RealSeconds(kPauseAfterMark);

        sounds->PlayAnnounceCatsAppearSound();
        table->Slide(*prize, newIdx, kRowMove);
        table->FadeToDefeated(*prize, kRowMove);
        table->Slide(*own, newIdx - 1, kRowMove);
        co_await RealSeconds(kPauseAfterMove);
    }
    ShowReward();
}

}  // namespace game
