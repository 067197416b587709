#pragma once

#include <filesystem>
#include <set>

#include "platform/reporting/analytics.h"
#include "platform/reporting/record_file.h"

namespace platform {

/// Writes each event as a line of JSON. Nothing leaves the machine.
class AnalyticsRecorder final : public Analytics {
public:
    explicit AnalyticsRecorder(std::filesystem::path file) : records(std::move(file)) {}

    void Start(AnalyticsService service, const Started& started) override;
    bool IsStarted(AnalyticsService service) const override { return running.contains(service); }
    void Send(AnalyticsService service, const AnalyticsEvent& event) override;

private:
    RecordFile records;
    std::set<AnalyticsService> running;
};

}  // namespace platform
