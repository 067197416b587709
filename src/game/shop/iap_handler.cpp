/*
 * Links the in-app store to the purchase ledger and the reward screens. A buy call starts a
 * purchase, and the store's event later brings it to ProcessPurchase, which books it. OnUpdate
 * then drives the rest: it polls the store, commits the saved data before telling the store that a
 * transaction is complete, and presents what was bought once the menus have room. Booking and
 * presenting are separate, so a purchase may be credited long before it is shown.
 */
#include "game/shop/iap_handler.h"

#include "game/harbor/customization_handler.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/online/cloud_saves_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/persistent.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shop/purchase_ledger.h"
#include "game/shop/special_pack.h"
#include "game/state/local_data.h"
#include "platform/settings/settings.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

using platform::InAppStore;
using Registry = EscHandlerMainMenu;

// Pairs the game's own product ids with the ids of each system's store, which are a prefix from
// the settings plus a suffix. With the fallback prefix, pack1 becomes "game.saltwhisker.pack1".
std::vector<platform::Product> StoreCatalogue() {
    const auto storeId = [](std::string_view prefixSetting, std::string_view suffix) {
        return platform::Settings::Get().Get(prefixSetting, "game.saltwhisker") + std::string(suffix);
    };
    std::vector<platform::Product> catalogue;
    for (const ProductInfo& product : Products::kAll)
        catalogue.push_back({std::string(product.id), storeId("iOsProductPrefix", product.iOsSuffix),
                             storeId("androidProductPrefix", product.androidSuffix), product.listPrice});
    return catalogue;
}

}  // namespace

ENGINE_COMPONENT(IapHandler);

void IapHandler::Describe(engine::Type<IapHandler>& type) {
    type.Method("InitializePurchasing", &IapHandler::InitializePurchasing);
}

void IapHandler::OnCreate() {
    constexpr float kRetrySeconds = 3;
    // An instance that does not become the persistent one stops before subscribing; otherwise two
    // handlers would react to the same purchase.
    if (!BecomePersistent(*this, instance)) return;
    InAppStore& store = InAppStore::Get();
    store.initialized.Subscribe(*this, [this] { initialized = true; });
    // Tries again three seconds after each failure. The call is made by name, so it relies on the
    // registration in Describe.
    store.initializeFailed.Subscribe(*this, [this] { Call("InitializePurchasing", kRetrySeconds); });
    store.purchased.Subscribe(*this, [this](const platform::Purchase& purchase) { ProcessPurchase(purchase); });
    store.purchaseFailed.Subscribe(*this, [this] { purchaseInProgress = false; });
}

void IapHandler::InitializePurchasing() {
    if (!initialized) InAppStore::Get().Initialize(StoreCatalogue());
}

void IapHandler::OnUpdate() {
    InAppStore::Get().Poll();
    CompleteSavedPurchases();
    // packMayBeOwed starts out true, so a pack still owed from an earlier session is looked for as
    // soon as there is room.
    if ((lastPurchaseRuby > 0 || packMayBeOwed) && MenusHaveRoom()) UpdateCurrencyLabels();
}

// Falls back to the list price in dollars before initialization, and also for a product that the
// store does not return.
platform::Listing IapHandler::ListingOf(const ProductInfo& product) const {
    const platform::Listing listed{.price = product.listPrice, .currency = "USD"};
    return initialized ? InAppStore::Get().Find(product.id).value_or(listed) : listed;
}

// The index must be that of a ruby pack, since at() throws otherwise. A list price of 4.99 reads
// "4.99$" before initialization and "4.99 USD" after it, if the store reports dollars.
std::string IapHandler::RubyPackPrice(int idx) const {
    const double price = ListingOf(Products::kRubyPacks.at(idx)).price;
    return initialized ? PriceText(price, ListingOf(Products::kRubyPacks.front()).currency) : fmt::format("{}$", price);
}

void IapHandler::BuyStarterPack() {
    const int pack = LocalData::CurrentVisibleSpecPack;
    // A negative pack means that no offer is showing.
    if (pack < 0) return;
    const ProductInfo& product = TermsOfPack(pack).product;
    if (BuyProductID(product.id)) RememberPackBeingBought(product, pack);
}

bool IapHandler::BuyProductID(std::string_view productId) {
    if (Registry::InPensionTutorial || purchaseInProgress || !initialized) return false;
    const auto listing = InAppStore::Get().Find(productId);
    if (!listing || !listing->availableToPurchase) return false;
    // Set before the store is called, so that a failure reported from within the call can still
    // clear it. Until a purchase or a failure is reported, further attempts are refused.
    purchaseInProgress = true;
    InAppStore::Get().InitiatePurchase(productId);
    return true;
}

void IapHandler::ProcessPurchase(const platform::Purchase& purchase) {
    purchaseInProgress = false;
    const ProductInfo* product = Products::Find(purchase.productId);
    if (!product) return engine::Log("Unknown product {} stays with the store", purchase.productId);

    // Queued even if it turns out to be booked already: a repeated report means that the store
    // still waits for completion. The return below then skips the second credit, sound and
    // analytics event.
    uncompleted.push_back(purchase.transactionId);
    if (!BookPurchase(*product, purchase.transactionId)) return;
    // For display only, as BookPurchase has already credited the rubies. Purchases that arrive
    // before the menus have room add up to one drop.
    lastPurchaseRuby += product->rubies;
    packMayBeOwed = true;

    if (SfxManager* sfx = Singletons::Get<SfxManager>()) sfx->PlayPurchaseRealSound();
    const platform::Listing& paid = purchase.listing;
    BackendCommunicationHandler::instance->SendStoreAnalitics(
        {purchase.productId, paid.storeId, purchase.transactionId, paid.price, paid.currency});
}

// Should the game die before the booking is on disk, the store reports the purchase again. Once the store has been
// told, it never will, so the booking must also be in the copy that a damaged saved game goes back to.
void IapHandler::CompleteSavedPurchases() {
    // A failed commit leaves the list as it is, so the next update tries again.
    if (uncompleted.empty() || !platform::KeyValueStore::Get().CommitAsLastGood()) return;
    // The list is emptied before the loop, so a purchase reported during Complete goes into the
    // new list and does not disturb the iteration.
    for (const std::string& transactionId : std::exchange(uncompleted, {})) InAppStore::Get().Complete(transactionId);
}

bool IapHandler::MenusHaveRoom() const {
    if (!escHandler || CustomizationHandler::inFuseProcess) return false;
    const std::string screen = escHandler->GetCurrentVisibleScreenId();
    // The offer may be one of the chain's screens, which goes on after the rewards.
    if (screen == "starter_pack") return true;
    return escHandler->MayOpenUnasked({"shop", "harbor"}) && (screen != "harbor" || escHandler->HarborUi->visible);
}

// Presents one thing per call, rubies before packs. The screen it opens takes up the room, and
// whatever remains waits for a later update.
void IapHandler::UpdateCurrencyLabels() {
    // An offer may be one of the screens that open the main menu, whose chain then goes on after the rewards.
    const bool inChain = !Registry::RequiredStuffShown;
    if (lastPurchaseRuby > 0) {
        DropPreviewMenu::InHarborStartupSequence = inChain;
        escHandler->dropMenu->SetCurrencyDrop(0, std::exchange(lastPurchaseRuby, 0), 0, 0, false);
        escHandler->dropMenu->Show(false);
    } else if (const std::optional<int> pack = TakeOwedPack()) {
        // TakeOwedPack has already struck the pack off, so the box must be rolled and handed over
        // right here.
        OpenLootboxMenuScript& screen = *escHandler->TapOnOpenedLootboxMenu;
        screen.SetLootbox(RollSpecialPack(*pack), OpenLootboxMenuScript::kNoSlot, inChain, false);
        screen.Show(false);
    } else {
        // Nothing is owed, so OnUpdate stops asking the ledger each frame until the next booking.
        // Returning also skips the upload, since nothing was presented.
        packMayBeOwed = false;
        return;
    }
    CloudSavesHandler::instance->UploadData(LocalData::GetSerealizedSaves(),
                                            BackendCommunicationHandler::GetDeviceId());
}

}  // namespace game
