/*
 * Plans local notifications when the game loses focus and cancels them when it regains it. Each
 * reminder is worked out as minutes from now by its own Add method and handed to
 * AddNotificationMin, which drops what is not in the future and keeps the rest out of the night.
 * OnStart registers the channel that the scheduled notifications name.
 */
#include "game/online/notification_handler.h"

#include "engine/text/localization.h"
#include "game/online/backend_communication_handler.h"
#include "game/shell/persistent.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "platform/device/device.h"
#include "platform/reporting/notifications.h"

namespace game {
namespace {

using engine::Localize;

constexpr const char* kChannelId = "saltwhisker_notifications";
constexpr const char* kLootboxIcon = "lootbox";
constexpr std::uint32_t kColor = 0x00609eff;

// The night runs across midnight, so its start is later in the day than its end, and OutOfTheNight
// has to test the two sides separately.
constexpr TimeSpan kNightTimeStart = TimeSpan::Hours(22);
constexpr TimeSpan kNightTimeEnd = TimeSpan::Hours(9);
// An entry's position picks its text: 1 day uses var1 and 12 days var5. A further entry needs a
// further localized text.
constexpr int kDaysOfAbsence[] = {1, 3, 6, 9, 12};
// Minutes of slack, so that the thing is surely ready when the player comes.
constexpr int kPensionMargin = 1;
constexpr int kLootboxMargin = 3;

// 03:00 becomes 09:00 the same day and 23:30 becomes 09:00 the next day. Exactly 22:00 and exactly
// 09:00 stay as they are.
DateTime OutOfTheNight(DateTime time) {
    if (time.TimeOfDay() < kNightTimeEnd) return time.Date() + kNightTimeEnd;
    if (time.TimeOfDay() > kNightTimeStart) return time.Date() + TimeSpan::Days(1) + kNightTimeEnd;
    return time;
}

// Until the backend has synced, the device's clock plus the stored difference in hours stands in
// for the server's.
DateTime BestServerTime() {
    const auto& backend = BackendCommunicationHandler::instance;
    if (backend && backend->TimeSynced()) return backend->ServerTime();
    return DateTime::Now() + TimeSpan::Hours(LocalData::TimeDiffWithServ);
}

}  // namespace

ENGINE_COMPONENT(NotificationHandler);

void NotificationHandler::OnStart() {
    // An instance that is turned down here must leave the channel and the planned notifications
    // alone.
    if (!BecomePersistent(*this, instance)) return;
    PauseForAds = false;
    platform::Notifications::Get().RegisterChannel({.id = kChannelId,
                                                    .title = platform::Device::Get().ProductName(),
                                                    .description = "Saltwhisker Notifications",
                                                    .highImportance = true,
                                                    .bypassesDoNotDisturb = true,
                                                    .showsBadge = true,
                                                    .usesLight = true,
                                                    .vibrates = true,
                                                    .publicOnLockScreen = true});
    // Starting the game is a return too, though no change of focus announces it.
    ClearNotifications();
}

void NotificationHandler::OnFocus(bool hasFocus) {
    // Returns before the clearing too, so an advertisement neither cancels nor plans anything.
    if (PauseForAds) return;
    // Clears on leaving as well as on return. A loss of focus followed by OnQuit runs this twice,
    // and the second set must replace the first, not double it.
    ClearNotifications();
    if (hasFocus || !LocalData::IsNotificationsEnabled) return;
    AddAbsenceNotifications();
    AddPensionNotification();
    AddLootboxOpenedNotification();
}

void NotificationHandler::ClearNotifications() { platform::Notifications::Get().CancelAll(); }

void NotificationHandler::AddNotificationMin(double min, const std::string& title, const std::string& descryption,
                                             const std::string& smallIcon) {
    if (min <= 0) return;
    const DateTime fireTime = OutOfTheNight(DateTime::Now() + TimeSpan::Minutes(min));
    platform::Notifications::Get().Schedule(
        {.channelId = kChannelId,
         .fireTime = std::chrono::system_clock::from_time_t(fireTime.ToUnixSeconds()),
         .title = title,
         .text = descryption,
         .smallIcon = smallIcon,
         .largeIcon = "ic_large_notification",
         .bigText = true,
         .color = kColor});
}

void NotificationHandler::AddAbsenceNotifications() {
    int variant = 0;
    for (const int days : kDaysOfAbsence)
        AddNotificationMin(TimeSpan::Days(days).TotalMinutes(), Localize("LocalNotification_PlayerAbsence_Title"),
                           Localize(fmt::format("LocalNotification_PlayerAbsence_var{}", ++variant)), "ic_default");
}

void NotificationHandler::AddPensionNotification() {
    // Without a last pension there is no moment to count from.
    if (LocalData::LastPensionTime->IsNever()) return;
    const int elapsed = (BestServerTime() - LocalData::LastPensionTime.Get()).WholeSeconds();
    // Division drops the odd seconds and the margin makes up for them: 150 seconds left give 2 + 1
    // = 3 minutes. A pension that has been ready for a full minute or more comes to zero or less,
    // and is dropped.
    const int minutesLeft = (Constants::PensionTimeoutMin * 60 - elapsed) / 60;
    AddNotificationMin(minutesLeft + kPensionMargin, Localize("LocalNotification_Pension_Title"),
                       Localize("LocalNotification_Pension"), kLootboxIcon);
}

void NotificationHandler::AddLootboxOpenedNotification() {
    for (const Lootbox& box : InventoryScript::lootboxesInventory.lootboxesList) {
        if (box.IsEmpty() || !box.IsOpening()) continue;
        // Each box that is opening gets its own reminder. With 200 seconds left it is due in 3 + 3
        // = 6 minutes.
        const int minutesLeft = box.secLeftToOpen / 60;
        AddNotificationMin(minutesLeft + kLootboxMargin, Localize("LocalNotification_LootboxOpened_Title"),
                           Localize("LocalNotification_LootboxOpened"), kLootboxIcon);
    }
}

}  // namespace game
