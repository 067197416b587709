/*
 * Loads league tables from the backend and files fight results there. The player's own league and
 * a previewed one each hold a table and a load state; a load requests the table, fills it up with
 * bots and raises an event when it ends, well or badly. The own table is also saved in LocalData,
 * which carries the tutorial's opponent over a restart. An own-league load that finds the time not
 * yet synced goes through the version check first.
 */
#include <algorithm>

#include "engine/core/markup.h"
#include "game/online/backend_channel.h"
#include "game/online/backend_communication_handler.h"
#include "game/online/minimum_delay.h"
#include "game/online/opponents.h"
#include "game/state/json.h"
#include "game/state/local_data.h"

namespace game {
namespace {

// ToJson puts the quotes around the device id, and the doubled braces print as single ones, so the
// text reads like {"league":3,"deviceId":"abc","ver":124,"prestige":0}.
platform::PendingResponse RequestLeague(int league) {
    return BackendChannel::Get().Post(
        backend::kLeague,
        fmt::format(R"({{"league":{},"deviceId":{},"ver":{},"prestige":{}}})", league,
                    ToJson(BackendCommunicationHandler::GetDeviceId()), backend::kVersion, LocalData::Prestige.Get()));
}

}  // namespace

void BackendCommunicationHandler::LoadLeagueHighscores() {
    if (IsLeagueHighscoreLoading()) return;
    // Set before the branch, so that waiting for the time counts as loading too.
    ownLeague.state = LoadState::Loading;
    if (timeSynced) {
        ownLeagueLoad = Start(LoadLeagueHighscore(LocalData::AvatarLvl));
        return;
    }
    // Subscribes before asking, so that even an immediate answer is heard. `asked` is made now,
    // which lets a failure count its minimum delay from the request and not from the refusal.
    OnVersionCheckComplete.Subscribe(*this, [this, asked = MinimumDelay()] { RetryLoadLeagueAfterTimeSync(asked); });
    CheckGameVersion(false);
}

// Unsubscribes first, or each later version check would start another load. `asked` comes by value
// because the handler that holds the original may go with the subscription.
void BackendCommunicationHandler::RetryLoadLeagueAfterTimeSync(MinimumDelay asked) {
    OnVersionCheckComplete.Unsubscribe(*this);
    if (timeSynced)
        ownLeagueLoad = Start(LoadLeagueHighscore(LocalData::AvatarLvl));
    else
        Start(FailLeagueHighscoreLoad(asked));
}

engine::Routine BackendCommunicationHandler::FailLeagueHighscoreLoad(MinimumDelay asked) {
    // A time request that is refused at once would otherwise make the waiting indicator flash.
    if (asked.Applies()) co_await engine::RealSeconds(MinimumDelay::kSeconds);
    ownLeague.state = LoadState::Failed;
    OnLeagueHighscoreLoad.Raise();
}

// A table that is already in memory skips the request but still goes through the delay and the
// event, so a caller sees the same course either way. The final state depends on whether there are
// players, not on how the request went.
engine::Routine BackendCommunicationHandler::LoadLeagueHighscore(int league) {
    const MinimumDelay delay;
    if (ownLeague.table.players.empty()) {
        // Past the last league the backend is asked for the last one's table, while the bots are
        // still made for the real number. Were there 20 leagues, league 22 would request 20 and
        // fill up for 22.
        const auto pending = RequestLeague(std::min(league, kLeagueCount));
        while (!pending.Done()) co_await engine::NextFrame();
        if (TakeLeagueAnswer(pending.Get(), league, ownLeague)) {
            engine::Log("League Highscores Loaded");
            // Has to come before SaveOwnTable, which overwrites the saved table that the opponent
            // is taken from.
            KeepContrTutorOpponent();
            SaveOwnTable();
        } else {
            engine::Log("can't load league highscore: {}", BackendChannel::Trouble(pending.Get()));
        }
    }
    if (delay.Applies()) co_await engine::RealSeconds(MinimumDelay::kSeconds);
    ownLeague.state = ownLeague.table.players.empty() ? LoadState::Failed : LoadState::Loaded;
    OnLeagueHighscoreLoad.Raise();
}

void BackendCommunicationHandler::LoadLeaguePreview(int leagueNum) {
    if (IsLeaguePreviewLoading()) return;
    preview.state = LoadState::Loading;
    Start(LoadLeaguePreviewAsync(leagueNum));
}

engine::Routine BackendCommunicationHandler::LoadLeaguePreviewAsync(int league) {
    const MinimumDelay delay;
    // Previewing league 5 twice sends one request if the first succeeds; league 6 then drops that
    // table and sends another. Without this the old league's players would be shown under the new
    // number.
    if (league != preview.number) preview.table = {};
    if (preview.table.players.empty()) {
        const auto pending = RequestLeague(league);
        while (!pending.Done()) co_await engine::NextFrame();
        if (TakeLeagueAnswer(pending.Get(), league, preview))
            engine::Log("League preview Loaded");
        else
            engine::Log("can't load league preview: {}", BackendChannel::Trouble(pending.Get()));
    }
    if (delay.Applies()) co_await engine::RealSeconds(MinimumDelay::kSeconds);
    preview.state = preview.table.players.empty() ? LoadState::Failed : LoadState::Loaded;
    OnLeaguePreviewLoad.Raise();
}

// Changes `league` only on success, so after a failure the caller finds the table and number it
// had before.
bool BackendCommunicationHandler::TakeLeagueAnswer(const platform::HttpResponse& response, int number, League& league) {
    NoteVersionRefusal(response);
    auto table = LoadedPlayers::FromAnswer(BackendChannel::Get().Read(response).value_or(""));
    if (!table) return false;
    table->FillWithBots(number);
    league.table = std::move(*table);
    league.number = number;
    return true;
}

// Called once AvatarLvl is that of the new league. The rewards are dropped as well, so a reference
// obtained from RewardsInLeague must not be kept across this call.
void BackendCommunicationHandler::ForgetLeague() {
    rewardsInLeagueList.reset();
    ownLeague.table = {};
    if (LeagueHighscoreLoadedOk()) ownLeague.state = LoadState::Idle;
    // A load under way would bring the table of the league that was left.
    if (ownLeagueLoad.Running() && IsLeagueHighscoreLoading()) {
        // The state stays Loading, and the new routine raises the event in place of the stopped
        // one. A load that still waits for the time needs no restart, because it reads AvatarLvl
        // only when the version check ends.
        ownLeagueLoad.Stop();
        ownLeagueLoad = Start(LoadLeagueHighscore(LocalData::AvatarLvl));
    }
}

// Replaces the last player of the table and saves at once: the saved copy is what
// KeepContrTutorOpponent puts back after a later load.
void BackendCommunicationHandler::SwapNextOpponentForContrTutor() {
    std::vector<ShipSetupData>& players = ownLeague.table.players;
    if (players.empty()) return;
    players.back() = MakeContrTutorOpponent(players.back(), LocalData::PlayerShipSetup);
    SaveOwnTable();
    LocalData::ContrTutorOpponentSwapped = true;
}

// The table in memory is gone when the game ends, but the saved one still holds the opponent. The tutorial's cats are
// picked against its hull, and its duel is fought against it.
void BackendCommunicationHandler::KeepContrTutorOpponent() {
    // Before the swap there is no such opponent to keep, and after the tutorial the fresh table
    // can stand as it came.
    if (!LocalData::ContrTutorOpponentSwapped || LocalData::ContrTutorComplete) return;
    const std::optional<LoadedPlayers> saved = FromJson<LoadedPlayers>(LocalData::CurrentLeaguePlayers.Get());
    if (saved && !saved->players.empty() && !ownLeague.table.players.empty())
        ownLeague.table.players.back() = saved->players.back();
}

void BackendCommunicationHandler::SaveOwnTable() const { LocalData::CurrentLeaguePlayers = ToJson(ownLeague.table); }

// Reads the file on the first call for a league and keeps the list until ForgetLeague resets it.
const InLeagueRewards& BackendCommunicationHandler::RewardsInLeague() {
    if (!rewardsInLeagueList) rewardsInLeagueList = LoadInLeagueRewards(LocalData::AvatarLvl);
    return *rewardsInLeagueList;
}

// The result is keyed by place. A league that the file doesn't list gives no rewards, and if a
// place is listed twice, the later row wins.
InLeagueRewards BackendCommunicationHandler::LoadInLeagueRewards(int leagueNum) {
    const engine::Element leagues = engine::LoadMarkup("data/rewards_in_league.xml");
    InLeagueRewards rewards;
    for (const engine::Element& league : leagues.children) {
        if (league["num"].Int() != leagueNum) continue;
        for (const engine::Element& row : league.children)
            rewards[row["place"].Int()] = {row["item"].value, row["ruby"].Int(), row["coin"].Int(), row["star"].Int()};
    }
    return rewards;
}

void BackendCommunicationHandler::PostFightResults(const ShipSetupData& ship) {
    if (LocalData::ShipSetupChanged) Start(UploadMpFightResult(ship));
}

// Takes the ship by value, since the routine runs on over later frames, when the caller's ship may
// be gone.
engine::Routine BackendCommunicationHandler::UploadMpFightResult(ShipSetupData ship) {
    // A ship that is changed while the upload is under way still has to reach the backend.
    const ShipSetupData before = LocalData::PlayerShipSetup.Get();
    ship.DeviceId = GetDeviceId();
    const auto pending = BackendChannel::Get().Post(
        backend::kFightResult, fmt::format(R"({{"userData":{},"ver":{}}})", ToJson(ship), backend::kVersion));
    while (!pending.Done()) co_await engine::NextFrame();

    NoteVersionRefusal(pending.Get());
    // A sign-in page on the way answers 200 too.
    if (BackendChannel::Get().Read(pending.Get()) == backend::kFightResultFiled) {
        engine::Log("fight result upload ok");
        // If the player swaps an item during the upload, the setups differ and the flag stays set,
        // so the next PostFightResults sends the newer ship.
        if (LocalData::PlayerShipSetup.Get() == before) LocalData::ShipSetupChanged = false;
    } else {
        engine::Log("can't send fight result: {}", BackendChannel::Trouble(pending.Get()));
    }
}

void BackendCommunicationHandler::NoteVersionRefusal(const platform::HttpResponse& response) {
    if (BackendChannel::RefusesVersion(response)) verIsUpToDate = false;
}

}  // namespace game
