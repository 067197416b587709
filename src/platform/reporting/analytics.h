#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/service.h"

namespace platform {

enum class AnalyticsService { Progression, CustomEvent, Social, EventLog, Attribution };

struct AnalyticsEvent {
    using Value = std::variant<std::string, int, double, bool>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    /// Which of the service's operations carries the event: "event", "progression", "purchase" and so on.
    std::string operation;
    /// An attribution event goes by the name of the setting that holds its token, never by the token.
    std::string name;
    Parameters parameters;
    std::optional<double> value;
};

/// The five analytics services. They queue or drop events by themselves and report no failures.
class Analytics : public engine::Service<Analytics> {
public:
    using Started = std::function<void(bool available)>;

    virtual ~Analytics() = default;

    /// Calls `started` on the main thread, at once or later.
    virtual void Start(AnalyticsService service, const Started& started) = 0;
    virtual bool IsStarted(AnalyticsService service) const = 0;
    virtual void Send(AnalyticsService service, const AnalyticsEvent& event) = 0;
};

}  // namespace platform
