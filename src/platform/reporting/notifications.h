#pragma once

#include <cstdint>
#include <string>

#include "engine/core/service.h"
#include "engine/core/wall_clock.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string title;
    std::string description;
    bool highImportance = false;
    bool bypassesDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLight = false;
    bool vibrates = false;
    bool publicOnLockScreen = false;
};

struct Notification {
    std::string channelId;
    engine::WallClock::TimePoint fireTime;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    bool bigText = false;
    std::uint32_t color = 0;  // 0xRRGGBBAA
};

/// Reminders that the device shows while the game is away.
class Notifications : public engine::Service<Notifications> {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    /// Cancels those that are scheduled and removes those on show.
    virtual void CancelAll() = 0;
};

}  // namespace platform
