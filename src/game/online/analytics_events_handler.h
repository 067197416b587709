#pragma once

#include <string>

namespace game {

struct PurchaseRecord;

/// Fans each reported game event out to the analytics services that take it.
class AnalyticsEventsHandler {
public:
    /// For `DesignEventGA`: the event has no number.
    static constexpr float kNoValue = -100;

    // `custom` sends to the custom-event service; `socialAndLog` to the social and event-log services.
    static void DesignEvent(const std::string& eventName, const std::string& key, const std::string& value, bool custom,
                            bool socialAndLog);
    static void DesignEvent(const std::string& eventName, const std::string& key, int value, bool custom,
                            bool socialAndLog);
    static void DesignEvent(const std::string& eventName, const std::string& key, const std::string& value, int league,
                            bool custom, bool socialAndLog);
    static void DesignEvent(const std::string& eventName, const std::string& key, int value, const std::string& key2,
                            const std::string& value2, bool custom, bool socialAndLog);
    static void DesignEvent(const std::string& eventName, const std::string& key, int value, const std::string& key2,
                            int value2, bool custom, bool socialAndLog);
    /// A design event for the progression service.
    static void DesignEventGA(const std::string& eventName, float eventData = kNoValue);

    static void TrackProgressionStart(const std::string& name);
    static void TrackProgressionComplete(const std::string& name);
    static void TrackProgressionFailed(const std::string& name);
    static void TrackRegattaWin(int league, int winNum, int shipyardEnterCount, int shotsCount, int hitsCount,
                                double avgAimTime);
    static void TrackLeagueComplete(int league, int fuseCount, int pigHuntEnters);
    static void SendLvlUp(int lvl);
    static void SendTutorCompleteEvent();

    /// The category "Lootbox" counts as earned, any other as purchased.
    static void TrackCurrencyReceive(const std::string& currencyName, int amount, const std::string& recieveCategory,
                                     const std::string& receiveFrom);
    /// No service takes this at present.
    static void TrackCurrencySpent(const std::string& currencyName, int amount, const std::string& spentCategory,
                                   const std::string& spentOn);

    /// Also advances the placement's saved watch count. Lost while the social service has not started.
    static void SendAdWatchedEvent(const std::string& place);
    static void SendPurchaseEvents(const PurchaseRecord& purchase);

    // Each of these is sent once per install.
    static void SendFirstAdEvent(const std::string& place);
    static void SendFirstAdBoxReceived();
    static void SendFirstIapEvent(const std::string& sku);
};

}  // namespace game
