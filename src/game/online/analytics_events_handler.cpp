/*
 * Turns game events into messages for five analytics services, which differ in event names,
 * parameter layout and whether they get a number. The public methods build names and parameters,
 * SendDesign spreads design events by two flags, and every message leaves through Send. A purchase
 * takes the longest path: payment, goods, first-purchase marker, then a design event. First-time
 * events depend on flags in LocalData and the ad count on the key-value store; other methods keep
 * no record, so calling them twice reports twice.
 */
#include "game/online/analytics_events_handler.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "game/online/purchase_record.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"
#include "platform/reporting/analytics.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

using enum platform::AnalyticsService;
using Parameters = platform::AnalyticsEvent::Parameters;

// Lies just above kNoValue, so the marker -100 is recognised without comparing floats for
// equality. A real value below -99 would be lost as well.
constexpr float kLowestDesignValue = -99;
constexpr int kLastAttributedLeague = 10;

void Send(platform::AnalyticsService service, const platform::AnalyticsEvent& event) {
    platform::Analytics::Get().Send(service, event);
}

// Covers messages of the plain "event" category. An empty value means that the message carries no
// number, which is not the same as sending 0.
void SendEvent(platform::AnalyticsService service, const std::string& name, const Parameters& parameters = {},
               std::optional<double> value = {}) {
    Send(service, {"event", name, parameters, value});
}

enum class LogOrder { Same, Reversed };

// The two flags are independent, and with both false nothing is sent. The social service gets a
// fixed value of 0, while the other two get no value.
void SendDesign(const std::string& name, const Parameters& parameters, bool custom, bool socialAndLog,
                LogOrder logOrder = LogOrder::Same) {
    if (custom) SendEvent(CustomEvent, name, parameters);
    if (!socialAndLog) return;
    SendEvent(Social, name, parameters, 0);
    // Only the event log sees the reversed order: {key, LeagueNumber} reaches it as {LeagueNumber,
    // key}, while the other services keep the order given.
    SendEvent(EventLog, name,
              logOrder == LogOrder::Same ? parameters : Parameters(parameters.rbegin(), parameters.rend()));
}

// Ids must match exactly, including case. Any other product is reported as a ruby pack.
bool IsSpecialPack(const std::string& productId) {
    return productId == "starter" || productId == "specPacId" || productId == "specPackDiscountId";
}

// The price goes out unrounded. Three services take it as the event's value, but the event log
// takes it as a parameter among the others.
void SendPayment(const PurchaseRecord& purchase) {
    const auto& [productId, storeId, transaction, price, currency] = purchase;
    SendEvent(Attribution, "purchaseToken", {{"currency", currency}, {"transaction_id", transaction}}, price);
    Send(Social, {"purchase", "purchase", {{"currency", currency}, {"productId", storeId}}, price});
    SendEvent(EventLog, "ecommerce_purchase",
              {{"currency", currency}, {"price", price}, {"item_id", storeId}, {"transaction_id", transaction}});
    Send(CustomEvent, {"real_payment", productId, {{"transaction_id", storeId}, {"currency", currency}}, price});
}

void SendGoodsBought(const PurchaseRecord& purchase) {
    const auto& [productId, storeId, transaction, price, currency] = purchase;
    const bool isPack = IsSpecialPack(productId);
    // The price is rounded to a whole number here and to hundredths below: 4.99 is sent as 5 to
    // this service and as 499 to the progression service.
    Send(CustomEvent, {"in_app_purchase",
                       isPack ? "starter_pack" : "ruby_pack",
                       {{"purchase_id", transaction},
                        {"amount", isPack ? Constants::SpecialPacksRubies[0] : 0},
                        {"price", engine::RoundToInt(static_cast<float>(price))},
                        {"currency", currency}}});
    Send(Progression, {"business",
                       isPack ? "Starter Pack" : "Ruby Pack",
                       {{"currency", currency},
                        {"amount", engine::RoundToInt(static_cast<float>(price * 100))},
                        {"item_id", storeId},
                        {"cart_type", std::string("Shop")}}});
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

// The extra int after a text value selects this overload. It is sent under the fixed key
// "LeagueNumber", which comes first in the event log.
void AnalyticsEventsHandler::DesignEvent(const std::string& eventName, const std::string& key, const std::string& value,
                                         int league, bool custom, bool socialAndLog) {
    SendDesign(eventName, {{key, value}, {"LeagueNumber", league}}, custom, socialAndLog, LogOrder::Reversed);
}

// With a text second value the event log gets key2 before key. The overload with two numbers keeps
// the order given.
void AnalyticsEventsHandler::DesignEvent(const std::string& eventName, const std::string& key, int value,
                                         const std::string& key2, const std::string& value2, bool custom,
                                         bool socialAndLog) {
    SendDesign(eventName, {{key, value}, {key2, value2}}, custom, socialAndLog, LogOrder::Reversed);
}

void AnalyticsEventsHandler::DesignEvent(const std::string& eventName, const std::string& key, int value,
                                         const std::string& key2, int value2, bool custom, bool socialAndLog) {
    SendDesign(eventName, {{key, value}, {key2, value2}}, custom, socialAndLog);
}

// Left at its default, eventData is -100, which is below -99, so the event goes out without a
// number. A value of 0 or of -99 is still sent.
void AnalyticsEventsHandler::DesignEventGA(const std::string& eventName, float eventData) {
    Send(Progression,
         {"design", eventName, {}, eventData < kLowestDesignValue ? std::nullopt : std::optional<double>(eventData)});
}

void AnalyticsEventsHandler::TrackProgressionStart(const std::string& name) {
    Send(Progression, {"start", name});
    Send(CustomEvent, {"progression_start", name});
    SendEvent(EventLog, "level_start", {{"level", name}});
}

// The custom-event service gets "progression_end" for a win and for a loss alike, and only the
// "successful" parameter tells them apart.
void AnalyticsEventsHandler::TrackProgressionComplete(const std::string& name) {
    Send(Progression, {"complete", name});
    Send(CustomEvent, {"progression_end", name, {{"successful", true}}});
    SendEvent(EventLog, "level_end", {{"level", name}});
}

// A loss is reported to two services. The event log is told of starts and completions only.
void AnalyticsEventsHandler::TrackProgressionFailed(const std::string& name) {
    Send(Progression, {"fail", name});
    Send(CustomEvent, {"progression_end", name, {{"successful", false}}});
}

// Some of the numbers become part of the names. League 3, win 2 and one shipyard visit give the
// event "3_League" with the parameter "2_WinNumber" set to "1_ShipCustomizationEntry".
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
    // Tokens run from league1Token to league10Token. League 1 sends both this and the social event
    // above, and league 11 sends the design event alone.
    if (league >= 1 && league <= kLastAttributedLeague) SendEvent(Attribution, fmt::format("league{}Token", league));
}

// The balances are read at the time of the call, so a level reward shows up in them only if it was
// granted earlier. The level itself travels as the event's value.
void AnalyticsEventsHandler::SendLvlUp(int lvl) {
    Send(CustomEvent,
         {"level_up", "level_up", {{"Ruby", LocalData::Rubies.Get()}, {"Coin", LocalData::Coins.Get()}}, lvl});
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

void AnalyticsEventsHandler::SendAdWatchedEvent(const std::string& place) {
    // Leaving this early also keeps the first-ad flag unraised, so the first ad can still be
    // reported by a later watch.
    if (!platform::Analytics::Get().IsStarted(Social)) return;
    SendFirstAdEvent(place);

    auto& store = platform::KeyValueStore::Get();
    // Each placement has its own counter. With 2 stored for "Shop", the key "Shop_ad_watch"
    // becomes 3, and 3 is the count reported.
    const std::string counter = place + "_ad_watch";
    const int count = store.GetInt(counter) + 1;
    store.SetInt(counter, count);

    SendEvent(Social, "content_viewed", {{"content_type", "AD_" + place}}, count);
    // This service gets the count as text, the event log as a number.
    SendEvent(Attribution, "adWatchedToken", {{"count", std::to_string(count)}, {"place", place}});
    SendEvent(EventLog, "RewardAd", {{"count", count}, {"place", place}});
}

void AnalyticsEventsHandler::SendPurchaseEvents(const PurchaseRecord& purchase) {
    SendPayment(purchase);
    SendGoodsBought(purchase);
    SendFirstIapEvent(purchase.storeId);
    // AvatarLvl in fourth place selects the overload with a league, so the player's level is sent
    // as "LeagueNumber".
    DesignEvent("Purchase_custom", "PurchaseID", purchase.storeId, LocalData::AvatarLvl, true, true);
}

void AnalyticsEventsHandler::SendFirstAdEvent(const std::string& place) {
    // Raising the flag and testing it are one step, so a second call ends here whatever its
    // placement.
    if (!LocalData::FirstAdFinished.RaiseOnce()) return;
    SendEvent(Social, "firstAdViewed", {{"content_type", "AD_" + place}}, 0);
    SendEvent(Attribution, "firstAdToken", {{"place", place}});
    SendEvent(EventLog, "firstAdViewed", {{"place", place}});
}

void AnalyticsEventsHandler::SendFirstAdBoxReceived() {
    if (!LocalData::FirstAdBoxReceived.RaiseOnce()) return;
    SendEvent(Social, "achievement_unlocked", {{"content_type", std::string("AdShopLootbox")}}, 0);
    SendEvent(Attribution, "firstAdBoxToken");
    SendEvent(EventLog, "FirstAdsBoxEarned");
}

// The purchase path passes the store id as the SKU. One parameter set serves all four services,
// but the event names differ.
void AnalyticsEventsHandler::SendFirstIapEvent(const std::string& sku) {
    if (!LocalData::FirstIAPBought.RaiseOnce()) return;
    const Parameters product{{"ProductSKU", sku}};
    SendEvent(Social, "FirstProductPurchase", product, 0);
    SendEvent(CustomEvent, "ProductSKU", product);
    SendEvent(Attribution, "firstPurchaseToken", product);
    SendEvent(EventLog, "FirstProductPurchase", product);
}

}  // namespace game
