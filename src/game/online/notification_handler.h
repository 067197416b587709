#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Schedules reminders when the player leaves, and removes them all on the player's return. Outlives every scene.
class NotificationHandler : public engine::Component {
public:
    inline static engine::Ref<NotificationHandler> instance;
    /// A rewarded advertisement is on screen, so a loss of focus does not mean that the player has left.
    inline static bool PauseForAds = false;

    static void ClearNotifications();
    /// Due `min` minutes from now, or at the end of the night if that falls within it. Nothing if that is past.
    static void AddNotificationMin(double min, const std::string& title, const std::string& descryption,
                                   const std::string& smallIcon);

private:
    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override { OnFocus(false); }

    static void AddAbsenceNotifications();
    static void AddPensionNotification();
    static void AddLootboxOpenedNotification();
};

}  // namespace game
