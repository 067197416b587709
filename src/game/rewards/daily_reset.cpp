/*
 * Decides by the server's clock whether a saved day is over, and resets the saved counters of the
 * advertisement lootbox when it is. While the server's time is unknown, nothing is changed.
 */
#include "game/rewards/daily_reset.h"

#include "game/online/backend_communication_handler.h"
#include "game/state/local_data.h"

namespace game {
namespace {

constexpr TimeSpan kDay = TimeSpan::Days(1);

std::optional<DateTime> ServerTime() {
    const BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    return backend.TimeSynced() ? std::optional(backend.ServerTime()) : std::nullopt;
}

}  // namespace

bool BeginNewDay(Saved<DateTime>& mark, TimeSpan dayBegins) {
    const auto now = ServerTime();
    if (!now || *now - mark.Get() < kDay) return false;
    mark = *now - DateTime::Now().TimeOfDay() + dayBegins;
    return true;
}

std::optional<int> RefreshAdsBoxDay() {
    const auto now = ServerTime();
    if (!now) return std::nullopt;
    if (BeginNewDay(LocalData::AdsBoxLastResetTime)) {
        LocalData::AdsTargetIdxForLootbox = 0;
        LocalData::AdvContainerProgress = 0;
    }
    // The mark is read after a possible reset. One that is 6 hours old leaves 86400 - 21600 =
    // 64800 seconds.
    return kDay.WholeSeconds() - (*now - LocalData::AdsBoxLastResetTime.Get()).WholeSeconds();
}

}  // namespace game
