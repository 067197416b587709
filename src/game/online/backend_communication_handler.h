#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/online/in_league_reward.h"
#include "game/online/loaded_players.h"
#include "game/online/minimum_delay.h"
#include "game/online/purchase_record.h"
#include "game/state/date_time.h"

namespace platform {
struct HttpResponse;
}

namespace game {

/// The game's side of the backend: the server's clock, the version gate and the league tables. Outlives every scene.
///
/// Starting a request of a kind that is already running does nothing. An event is raised whatever the outcome, and says
/// only that the flags may have changed.
class BackendCommunicationHandler : public engine::Component {
public:
    static void Describe(engine::Type<BackendCommunicationHandler>& type);

    inline static engine::Ref<BackendCommunicationHandler> instance;

    // The clock and the version gate

    /// Asks for the time unless it is known. `retry` is for retry buttons: the outcome takes at least a second, and a
    /// failure is not tried again by itself.
    void CheckGameVersion(bool retry);
    bool CheckVersionInProgress() const { return checkVersionInProgress; }
    /// The last time request was answered, with the time or with a refusal of this build.
    bool CheckVersionResponseOk() const { return checkVersionResponseOk; }
    /// False until the backend has said otherwise.
    bool VerIsUpToDate() const { return verIsUpToDate; }
    /// This run of the game has had a good time answer.
    static bool VerChecked() { return instance && instance->verChecked; }
    bool TimeSynced() const { return timeSynced; }
    /// In UTC. To be used only while `TimeSynced`.
    DateTime ServerTime() const { return serverTime; }
    /// `InventoryScript::RefreshLootboxes` by the server's clock; nothing while that is unknown or being asked for.
    void RefreshLootboxes(bool onTimeSync) const;

    inline static engine::Event<> OnVersionCheckStarted;
    inline static engine::Event<> OnVersionCheckComplete;

    // The player's own league

    /// Gets the time first if need be. A table once loaded is kept until the league changes.
    void LoadLeagueHighscores();
    bool IsLeagueHighscoreLoading() const { return ownLeague.state == LoadState::Loading; }
    bool LeagueHighscoreLoadingError() const { return ownLeague.state == LoadState::Failed; }
    bool LeagueHighscoreLoadedOk() const { return ownLeague.state == LoadState::Loaded; }
    /// In table order, without the player; empty while no table is held.
    std::vector<ShipSetupData>& LeagueHighscorePlayers() { return ownLeague.table.players; }
    const InLeagueRewards& RewardsInLeague();
    static InLeagueRewards LoadInLeagueRewards(int leagueNum);
    /// Turns the weakest ship of the table into the counter tutorial's opponent.
    void SwapNextOpponentForContrTutor();
    /// Uploads the ship if it has changed since the last upload.
    void PostFightResults(const ShipSetupData& ship);
    /// Drops the table and the rewards, because the player is now in another league.
    void ForgetLeague();

    inline static engine::Event<> OnLeagueHighscoreLoad;
    /// For a league that the backend closes. No request raises it at present.
    inline static engine::Event<> OnLeagueEndedByTimeout;

    // A look at another league

    void LoadLeaguePreview(int leagueNum);
    bool IsLeaguePreviewLoading() const { return preview.state == LoadState::Loading; }
    bool LeaguePreviewLoadingError() const { return preview.state == LoadState::Failed; }
    bool LeaguePreviewLoadedOk() const { return preview.state == LoadState::Loaded; }
    int OtherLeaguePreviewNum() const { return preview.number; }
    const std::vector<ShipSetupData>& OtherLeaguePreviewPlayers() const { return preview.table.players; }

    inline static engine::Event<> OnLeaguePreviewLoad;

    // From one league to the next

    /// Settles unfinished fights, and promotes a player who has reached the top.
    static void CheckStarsGoal();
    static void GoToNextLeague();
    /// Starts the player's present league from the bottom.
    static void CleanPrevLeague();

    /// Names the player to the backend and the cloud store. Saved on first use.
    static std::string GetDeviceId();
    /// Asks the device afresh.
    static std::string generateDeviceUniqueIdentifier();

    /// Reports the purchase a second from now, unless a newer one takes its place.
    void SendStoreAnalitics(PurchaseRecord purchase);

private:
    enum class LoadState { Idle, Loading, Failed, Loaded };

    struct League {
        int number = 0;  // of the table that is held
        LoadedPlayers table;
        LoadState state = LoadState::Idle;
    };

    void OnCreate() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    engine::Clock CallClock() const override { return engine::Clock::Real; }

    void UpdateTime();
    void AutoRetryTimeSync() { CheckGameVersion(false); }
    engine::Routine CheckVersion(bool retry);
    void TakeTimeAnswer(const platform::HttpResponse& response);
    void CarryClockOver(TimeSpan absence);

    void RetryLoadLeagueAfterTimeSync(MinimumDelay asked);
    engine::Routine FailLeagueHighscoreLoad(MinimumDelay asked);
    engine::Routine LoadLeagueHighscore(int league);
    engine::Routine LoadLeaguePreviewAsync(int league);
    /// False when the response holds no table.
    bool TakeLeagueAnswer(const platform::HttpResponse& response, int number, League& league);
    void SaveOwnTable() const;
    /// Puts the counter tutorial's opponent back into a table that was loaded anew while the tutorial is still on.
    void KeepContrTutorOpponent();
    engine::Routine UploadMpFightResult(ShipSetupData ship);
    void NoteVersionRefusal(const platform::HttpResponse& response);

    void SendPurchaseAnalytics();

    bool checkVersionInProgress = false;
    bool checkVersionResponseOk = false;
    bool verIsUpToDate = false;
    bool verChecked = false;
    bool timeSynced = false;
    DateTime serverTime;
    std::optional<DateTime> pauseDateTime;  // by the device's clock; set while the game is out of focus

    League ownLeague;
    League preview;
    engine::RoutineHandle ownLeagueLoad;
    std::optional<InLeagueRewards> rewardsInLeagueList;

    PurchaseRecord lastPurchArgs;
};

}  // namespace game
