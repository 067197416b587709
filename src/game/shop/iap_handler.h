#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/shop/products.h"
#include "platform/purchases/in_app_store.h"

namespace game {

class EscHandlerMainMenu;

/// The game's one link to the in-app store. A purchase is booked as soon as the store reports it, wherever the player
/// is, and presented once the main menu has room for it. Outlives every scene.
class IapHandler : public engine::Component {
public:
    static void Describe(engine::Type<IapHandler>& type);

    inline static engine::Ref<IapHandler> instance;

    bool IsInitialized() const { return initialized; }
    /// The list price, until the store has named its own.
    platform::Listing ListingOf(const ProductInfo& product) const;
    std::string RubyPackPrice(int idx) const;

    // These do nothing in the pension tutorial, during another purchase, or while the store does not offer the product.
    void BuyIAPPack(int idx) { BuyProductID(Products::kRubyPacks.at(idx).id); }
    /// Buys whichever pack is on offer.
    void BuyStarterPack();

    /// Null outside the main menu.
    engine::Ref<EscHandlerMainMenu> escHandler;

private:
    void OnCreate() override;
    void OnStart() override { InitializePurchasing(); }
    void OnUpdate() override;
    engine::Clock CallClock() const override { return engine::Clock::Real; }

    void InitializePurchasing();
    /// True if the purchase has begun.
    bool BuyProductID(std::string_view productId);
    void ProcessPurchase(const platform::Purchase& purchase);
    void CompleteSavedPurchases();

    bool MenusHaveRoom() const;
    /// Presents one thing that has been paid for, if it can.
    void UpdateCurrencyLabels();

    bool initialized = false;
    bool purchaseInProgress = false;
    /// Credited, but not yet shown.
    int lastPurchaseRuby = 0;
    /// The ledger is to be asked for an owed pack.
    bool packMayBeOwed = true;
    /// Transactions that are booked, of which the store has yet to hear.
    std::vector<std::string> uncompleted;
};

}  // namespace game
