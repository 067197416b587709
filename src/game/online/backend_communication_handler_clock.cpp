/*
 * Keeps a copy of the server's clock and decides whether this build is still served. CheckVersion
 * fetches the time and minimum version, TakeTimeAnswer stores them, and UpdateTime then advances
 * the clock each second. Losing focus stops the ticking, and its return either adds the absence in
 * one step or drops the sync and asks again. Listeners learn of changes through
 * OnVersionCheckComplete.
 */
#include "engine/core/strings.h"
#include "game/online/backend_channel.h"
#include "game/online/backend_communication_handler.h"
#include "game/online/minimum_delay.h"
#include "game/online/notification_handler.h"
#include "game/rewards/missions_controller_script.h"
#include "game/state/inventory_script.h"

namespace game {
namespace {

constexpr float kAutoRetrySeconds = 2;
// The longest absences over which the device's clock is trusted, in seconds.
constexpr int kLongestAbsence = 45;
constexpr int kLongestAbsenceForAd = 180;

struct TimeAnswer {
    DateTime time;
    int minimumVersion;
};

// Expects the time and the minimum version separated by '|'. Both must parse, and further fields
// are ignored.
std::optional<TimeAnswer> ParseTimeAnswer(std::string_view text) {
    const auto fields = engine::Split(text, '|');
    if (fields.size() < 2) return std::nullopt;
    const auto time = DateTime::ParseIso(engine::Trim(fields[0]));
    const auto minimumVersion = engine::ParseNumber<int>(engine::Trim(fields[1]));
    if (!time || !minimumVersion) return std::nullopt;
    return TimeAnswer{*time, *minimumVersion};
}

}  // namespace

void BackendCommunicationHandler::CheckGameVersion(bool retry) {
    if (checkVersionInProgress) return;
    // With a good answer and a running clock, listeners are told at once without a request. After
    // a refusal without a synced clock, a new request is made.
    if (checkVersionResponseOk && timeSynced)
        OnVersionCheckComplete.Raise();
    else
        Start(CheckVersion(retry));
}

engine::Routine BackendCommunicationHandler::CheckVersion(bool retry) {
    // A waiting automatic retry would otherwise start a second check after this one.
    Cancel("AutoRetryTimeSync");
    checkVersionInProgress = true;
    checkVersionResponseOk = false;
    OnVersionCheckStarted.Raise();

    const MinimumDelay delay;
    const auto pending =
        BackendChannel::Get().Post(backend::kServerTime, fmt::format(R"({{"ver":{}}})", backend::kVersion));
    while (!pending.Done()) co_await engine::NextFrame();
    TakeTimeAnswer(pending.Get());
    // Must be cleared before RefreshLootboxes, which does nothing while a check is running.
    checkVersionInProgress = false;
    RefreshLootboxes(true);

    if (retry && delay.Applies()) co_await engine::RealSeconds(MinimumDelay::kSeconds);
    OnVersionCheckComplete.Raise();
    // A build that the backend has turned away is not served by asking again.
    if (!retry && !timeSynced && !checkVersionResponseOk) Call("AutoRetryTimeSync", kAutoRetrySeconds);
}

void BackendCommunicationHandler::TakeTimeAnswer(const platform::HttpResponse& response) {
    // The backend says so in plain words, without the time.
    if (BackendChannel::RefusesVersion(response)) {
        engine::Log("{}", BackendChannel::Trouble(response));
        checkVersionResponseOk = true;
        verIsUpToDate = false;
        return;
    }
    // An unreadable response becomes empty text, which has too few fields, so it ends in the
    // failure branch with the clock untouched.
    const auto answer = ParseTimeAnswer(BackendChannel::Get().Read(response).value_or(""));
    if (!answer) {
        engine::Log("{}", BackendChannel::Trouble(response));
        return;
    }
    checkVersionResponseOk = true;
    // A minimum of 12 accepts build 12 and turns away build 11.
    verIsUpToDate = answer->minimumVersion <= backend::kVersion;
    verChecked = true;
    timeSynced = true;
    serverTime = answer->time;
    // The answer already includes the absence so far.
    if (pauseDateTime) pauseDateTime = DateTime::UtcNow();
}

void BackendCommunicationHandler::UpdateTime() {
    // A window may go on getting frames out of focus. That time is added in one piece when the focus returns.
    if (timeSynced && !pauseDateTime) serverTime += TimeSpan::Seconds(1);
}

void BackendCommunicationHandler::OnFocus(bool focused) {
    if (!focused) {
        MissionsControllerScript::SaveActiveMissions();
        // Repeated loss of focus keeps the first moment, so the whole absence is counted.
        if (!pauseDateTime) pauseDateTime = DateTime::UtcNow();
    } else if (const auto left = std::exchange(pauseDateTime, std::nullopt)) {
        CarryClockOver(DateTime::UtcNow() - *left);
        CheckGameVersion(false);
    }
}

void BackendCommunicationHandler::OnQuit() { MissionsControllerScript::SaveActiveMissions(); }

void BackendCommunicationHandler::CarryClockOver(TimeSpan absence) {
    const int seconds = absence.WholeSeconds();
    // A negative absence means the device's clock was set back. An absence of 45 seconds is
    // carried over and 46 is not, unless an ad is the reason, when the limit is 180.
    if (seconds < 0 || seconds > (NotificationHandler::PauseForAds ? kLongestAbsenceForAd : kLongestAbsence)) {
        timeSynced = false;
        return;
    }
    serverTime += TimeSpan::Seconds(seconds);
    RefreshLootboxes(true);
    OnVersionCheckComplete.Raise();
}

void BackendCommunicationHandler::RefreshLootboxes(bool onTimeSync) const {
    if (timeSynced && !checkVersionInProgress) InventoryScript::RefreshLootboxes(onTimeSync, serverTime);
}

}  // namespace game
