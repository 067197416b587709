/*
 * Promotes the player who has reached first place in a league. CheckStarsGoal clears the marks of
 * unfinished fights, and at place 1 fills the result screen, raises the league number and resets
 * the counters of the league just left. The order matters: the result and the report need the old
 * league's number and counters, while the reset sizes the new league by the number already raised.
 */
#include "game/modes/league_end_menu_script.h"
#include "game/modes/map_scene_manager.h"
#include "game/online/analytics_events_handler.h"
#include "game/online/backend_communication_handler.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

// Has to run before AvatarLvl rises and before CleanPrevLeague zeroes the fuse and pig-hunt
// counters that it sends.
void ReportLeagueComplete(int league) {
    AnalyticsEventsHandler::DesignEventGA(fmt::format("Progress:LeagueComplete:League{}Completed", league));
    AnalyticsEventsHandler::SendLvlUp(league);
    AnalyticsEventsHandler::DesignEventGA(fmt::format("Progress:LeagueComplete:FusePointsEarnedInLeague{}", league),
                                          static_cast<float>(LocalData::FusePointsEarnedInLeague));
    AnalyticsEventsHandler::TrackLeagueComplete(league, LocalData::FuseCount, LocalData::PigHuntsCount);
}

void UnlockWhatLeagueBrings(int league) {
    if (league == InventoryScript::GetItemAvailibleFrom(ItemId::kCannon) && !LocalData::MatrixDmgTutorComplete)
        LocalData::ShowDmgMatrixTutor = true;

    // Only the exact league number raises the slot count; any other league leaves it as it was, so
    // promotion has to go through the leagues one at a time.
    switch (league) {
        case Constants::TwoSlotsUnlockAtLvl: LocalData::MaxSlotsCount = 2; break;
        case Constants::ThreeSlotsUnlockAtLvl: LocalData::MaxSlotsCount = 3; break;
        case Constants::FourSlotsUnlockAtLvl: LocalData::MaxSlotsCount = 4; break;
    }

    ++LocalData::AbilityPoints;
    // The league has a pack offer of its own, whose window is still to open.
    if (league <= std::ssize(Constants::SpecialPacksAvailibleHours)) LocalData::CurrentVisibleSpecPack = -1;
}

}  // namespace

void BackendCommunicationHandler::CheckStarsGoal() {
    LocalData::UnfinishedLeagueFight = false;
    if (LocalData::UnfinishedQuickFight) {
        LocalData::QuickFightStreak = 0;
        LocalData::UnfinishedQuickFight = false;
    }

    if (LocalData::CurrentPlaceInLeague <= 1) {
        LeagueEndMenuScript::SetLeagueResults(true, LocalData::AvatarLvl, 1);
        GoToNextLeague();
        CleanPrevLeague();
    }

    // Leaves the tokens one short of a lootbox at most. Were the price 10, 12 tokens would become
    // 9 and 7 would stay 7.
    if (LocalData::QuickFightTokens >= Constants::QuickfightTokensForLootbox)
        LocalData::QuickFightTokens = Constants::QuickfightTokensForLootbox - 1;
}

void BackendCommunicationHandler::GoToNextLeague() {
    ReportLeagueComplete(LocalData::AvatarLvl);

    // From league 4, both `league` and AvatarLvl are 5 from here on, so the unlocks and the level
    // data are those of the league being entered.
    const int league = ++LocalData::AvatarLvl;
    MapSceneManager::mustShowLeagueEnd = true;
    UnlockWhatLeagueBrings(league);
    PigHuntData::LoadLevelData(league);

    LocalData::FirstWinInLeague = false;
    LocalData::RateShown = false;
    LocalData::CanSetFirstWinFlag = true;
}

void BackendCommunicationHandler::CleanPrevLeague() {
    // The number of places is also the number of the last place, where the player starts.
    LocalData::CurrentPlaceInLeague = Constants::PlacesInLeague(LocalData::AvatarLvl);
    LocalData::WinsInLeague = 0;
    LocalData::PigHuntsCount = 0;
    LocalData::FuseCount = 0;
    LocalData::FusePointsEarnedInLeague = 0;
    LocalData::QuickFightPatterns = std::vector<std::string>();
    LocalData::QuickFightPigCountIdx = -1;
    LocalData::CurrentLeaguePlayers = std::string();
    if (instance) instance->ForgetLeague();
}

}  // namespace game
