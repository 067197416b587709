/*
 * Writes channel registrations, scheduled notifications and cancellations to a record file. The
 * three methods share Line, which puts the time and the operation ahead of the details.
 */
#include "platform/reporting/notification_recorder.h"

#include "platform/reporting/record.h"

namespace platform {
namespace {

// The default is an empty object rather than null, because update throws on anything but an
// object. A detail named "time" or "operation" would replace the entry set here.
std::string Line(const char* operation, const Record& details = Record::object()) {
    Record record = NewRecord();
    record["operation"] = operation;
    record.update(details);
    return ToLine(record);
}

}  // namespace

void NotificationRecorder::RegisterChannel(const NotificationChannel& channel) {
    records.Append(Line("channel", {{"id", channel.id},
                                    {"title", channel.title},
                                    {"description", channel.description},
                                    {"highImportance", channel.highImportance},
                                    {"bypassesDoNotDisturb", channel.bypassesDoNotDisturb},
                                    {"showsBadge", channel.showsBadge},
                                    {"usesLight", channel.usesLight},
                                    {"vibrates", channel.vibrates},
                                    {"publicOnLockScreen", channel.publicOnLockScreen}}));
}

// The colour is padded to eight digits, so that leading zeros survive and the channels keep their
// places: 0x00FF00FF is written as "#00ff00ff".
void NotificationRecorder::Schedule(const Notification& notification) {
    records.Append(Line("schedule", {{"channel", notification.channelId},
                                     {"fireTime", RecordTime(notification.fireTime)},
                                     {"title", notification.title},
                                     {"text", notification.text},
                                     {"smallIcon", notification.smallIcon},
                                     {"largeIcon", notification.largeIcon},
                                     {"bigText", notification.bigText},
                                     {"color", fmt::format("#{:08x}", notification.color)}}));
}

void NotificationRecorder::CancelAll() { records.Append(Line("cancel")); }

}  // namespace platform
