/*
 * Sets up the lasting backend object with its one-second clock tick, supplies the device id and
 * delays purchase reports.
 */
#include "game/online/backend_communication_handler.h"

#include "game/online/analytics_events_handler.h"
#include "game/shell/persistent.h"
#include "platform/device/device.h"
#include "platform/store/key_value_store.h"

namespace game {

ENGINE_COMPONENT(BackendCommunicationHandler);

void BackendCommunicationHandler::Describe(engine::Type<BackendCommunicationHandler>& type) {
    type.Method("UpdateTime", &BackendCommunicationHandler::UpdateTime);
    type.Method("AutoRetryTimeSync", &BackendCommunicationHandler::AutoRetryTimeSync);
    type.Method("SendPurchaseAnalytics", &BackendCommunicationHandler::SendPurchaseAnalytics);
}

void BackendCommunicationHandler::OnCreate() {
    // UpdateTime adds exactly one second per call, so the repeat interval has to stay at 1.
    if (BecomePersistent(*this, instance)) Repeat("UpdateTime", 1, 1);
}

std::string BackendCommunicationHandler::GetDeviceId() {
    constexpr const char* kKey = "device_id";
    auto& store = platform::KeyValueStore::Get();
    // Once stored, the id is kept even if the device would later give another.
    if (store.GetText(kKey).empty()) store.SetText(kKey, generateDeviceUniqueIdentifier());
    return store.GetText(kKey);
}

std::string BackendCommunicationHandler::generateDeviceUniqueIdentifier() { return platform::Device::Get().UniqueId(); }

void BackendCommunicationHandler::SendStoreAnalitics(PurchaseRecord purchase) {
    lastPurchArgs = std::move(purchase);
    // Restarts the one-second wait. Only one purchase is held, so the earlier pending report must
    // not fire with the newer data.
    Cancel("SendPurchaseAnalytics");
    Call("SendPurchaseAnalytics", 1);
}

void BackendCommunicationHandler::SendPurchaseAnalytics() { AnalyticsEventsHandler::SendPurchaseEvents(lastPurchArgs); }

}  // namespace game
