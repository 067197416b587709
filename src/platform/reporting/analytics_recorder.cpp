/*
 * Turns analytics events into lines of a record file. Start succeeds within the call and marks the
 * service as running; Send writes whether or not the service was started.
 */
#include "platform/reporting/analytics_recorder.h"

#include "platform/reporting/record.h"

namespace platform {
namespace {

const char* NameOf(AnalyticsService service) {
    switch (service) {
        case AnalyticsService::Progression: return "progression";
        case AnalyticsService::CustomEvent: return "custom";
        case AnalyticsService::Social: return "social";
        case AnalyticsService::EventLog: return "log";
        case AnalyticsService::Attribution: return "attribution";
    }
    return "";
}

}  // namespace

void AnalyticsRecorder::Start(AnalyticsService service, const Started& started) {
    running.insert(service);
    started(true);
}

void AnalyticsRecorder::Send(AnalyticsService service, const AnalyticsEvent& event) {
    Record record = NewRecord();
    record["service"] = NameOf(service);
    record["operation"] = event.operation;
    record["name"] = event.name;
    if (event.value) record["value"] = *event.value;
    // The visit keeps a value's own type: the int 3 is written as 3, the string "3" with its
    // quotes. Without parameters the key is left out.
    for (const auto& [name, value] : event.parameters)
        record["parameters"][name] = std::visit([](const auto& held) { return Record(held); }, value);
    records.Append(ToLine(record));
}

}  // namespace platform
