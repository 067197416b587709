#pragma once

#include <filesystem>

#include "platform/reporting/notifications.h"
#include "platform/reporting/record_file.h"

namespace platform {

/// Writes each call as a line of JSON, and shows nothing.
class NotificationRecorder final : public Notifications {
public:
    explicit NotificationRecorder(std::filesystem::path file) : records(std::move(file)) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    void CancelAll() override;

private:
    RecordFile records;
};

}  // namespace platform
