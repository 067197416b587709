#include "game/online/analytics_events_handler.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "platform/reporting/analytics.h"

namespace game {
namespace {

using enum platform::AnalyticsService;
using Parameters = platform::AnalyticsEvent::Parameters;

constexpr float kLowestDesignValue = -99;
constexpr int kLastAttributedLeague = 10;

void Send(platform::AnalyticsService service, const platform::AnalyticsEvent& event) {
    platform::Analytics::Get().Send(service, event);
}

void SendEvent(platform::AnalyticsService service, const std::string& name, const Parameters& parameters = {},
               std::optional<double> value = {}) {
    Send(service, {"event", name, parameters, value});
}

enum class LogOrder { Same, Reversed };

void SendDesign(const std::string& name, const Parameters& parameters, bool custom, bool socialAndLog,
                LogOrder logOrder = LogOrder::Same) {
    if (custom) SendEvent(CustomEvent, name, parameters);
    if (!socialAndLog) return;
    SendEvent(Social, name, parameters, 0);
    SendEvent(EventLog, name,
              logOrder == LogOrder::Same ? parameters : Parameters(parameters.rbegin(), parameters.rend()));
}

}  // namespace

void AnalyticsEventsHandler::DesignEvent(const std::string& eventName, const std::string& key, const std::string& value,
                                         bool custom, bool socialAndLog) {
    SendDesign(eventName, {{key, value}}, custom, socialAndLog);
}

void AnalyticsEventsHandler::DesignEvent(const std::string& eventName, const std::string& key, int value, bool custom,
                                         bool socialAndLog) {
    SendDesign(eventName, {{key, value}}, custom, socialAndLog);
}

void AnalyticsEventsHandler::DesignEvent(const std::string& eventName, const std::string& key, const std::string& value,
                                         int league, bool custom, bool socialAndLog) {
    SendDesign(eventName, {{key, value}, {"LeagueNumber", league}}, custom, socialAndLog, LogOrder::Reversed);
}

void AnalyticsEventsHandler::DesignEvent(const std::string& eventName, const std::string& key, int value,
                                         const std::string& key2, const std::string& value2, bool custom,
                                         bool socialAndLog) {
    SendDesign(eventName, {{key, value}, {key2, value2}}, custom, socialAndLog, LogOrder::Reversed);
}

void AnalyticsEventsHandler::DesignEvent(const std::string& eventName, const std::string& key, int value,
                                         const std::string& key2, int value2, bool custom, bool socialAndLog) {
    SendDesign(eventName, {{key, value}, {key2, value2}}, custom, socialAndLog);
}

void AnalyticsEventsHandler::DesignEventGA(const std::string& eventName, float eventData) {
    Send(Progression,
         {"design", eventName, {}, eventData < kLowestDesignValue ? std::nullopt : std::optional<double>(eventData)});
}

void AnalyticsEventsHandler::TrackProgressionStart(const std::string& name) {
    Send(Progression, {"start", name});
    Send(CustomEvent, {"progression_start", name});
    SendEvent(EventLog, "level_start", {{"level", name}});
}

void AnalyticsEventsHandler::TrackProgressionComplete(const std::string& name) {
    Send(Progression, {"complete", name});
    Send(CustomEvent, {"progression_end", name, {{"successful", true}}});
    SendEvent(EventLog, "level_end", {{"level", name}});
}

void AnalyticsEventsHandler::TrackProgressionFailed(const std::string& name) {
    Send(Progression, {"fail", name});
    Send(CustomEvent, {"progression_end", name, {{"successful", false}}});
}

void AnalyticsEventsHandler::TrackRegattaWin(int league, int winNum, int shipyardEnterCount, int shotsCount,
                                             int hitsCount, double avgAimTime) {
    SendDesign(fmt::format("{}_League", league),
               {{fmt::format("{}_WinNumber", winNum), fmt::format("{}_ShipCustomizationEntry", shipyardEnterCount)},
                {"ShotsCount", shotsCount},
                {"HitCount", hitsCount},
                {"AverageAimTime", avgAimTime}},
               true, true);
}

void AnalyticsEventsHandler::TrackLeagueComplete(int league, int fuseCount, int pigHuntEnters) {
    SendDesign("LeagueComplete",
               {{"FuseComplete", fuseCount}, {"PigHuntFightEntry", pigHuntEnters}, {"LeagueNumber", league}}, true,
               true);
    if (league == 1) SendEvent(Social, "League1Completed");
    if (league >= 1 && league <= kLastAttributedLeague) SendEvent(Attribution, fmt::format("league{}Token", league));
}

void AnalyticsEventsHandler::SendTutorCompleteEvent() {
    SendEvent(Social, "tutorial_completed");
    SendEvent(Attribution, "tutorialCompleteToken");
    SendEvent(EventLog, "tutorial_complete");
}

void AnalyticsEventsHandler::TrackCurrencyReceive(const std::string& currencyName, int amount,
                                                  const std::string& recieveCategory, const std::string&) {
    const std::string type = recieveCategory == "Lootbox" ? "earned" : "purchased";
    Send(CustomEvent, {"currency_accrual", currencyName, {{"amount", amount}, {"type", type}}});
}

void AnalyticsEventsHandler::TrackCurrencySpent(const std::string&, int, const std::string&, const std::string&) {}

}  // namespace game
