/*
 * Runs the shop screen: it fills in the prices, refreshes the pension and ad cards every second,
 * and turns purchases into rewards. Buying passes OpenForBusiness first, and goods priced in
 * rubies then pass SpendRubies, which takes the payment before anything is granted. Real-money
 * packs go to IapHandler, which books and presents them later. Show and Hide must stay a pair,
 * since the ad listener, the time sync subscription and the timer are started in one and ended in
 * the other.
 */
#include "game/shop/shop_dialog.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/scroll_view.h"
#include "game/battle/cat_slot_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/online/analytics_events_handler.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/fortune_wheel_menu.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/icon_tags.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/shop/ad_lootbox_meter.h"
#include "game/shop/iap_handler.h"
#include "game/shop/shop_first_item_of_partition.h"
#include "game/shop/shop_lootbox.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Analytics = AnalyticsEventsHandler;
using Registry = EscHandlerMainMenu;

std::string AmountText(Icon icon, int amount) { return IconTag(icon) + std::to_string(amount); }
std::string RubyPriceText(int price) { return std::to_string(price) + IconTag(Icon::Ruby); }

}  // namespace

ENGINE_COMPONENT(ShopDialog);

void ShopDialog::Describe(engine::Type<ShopDialog>& type) {
    using Self = ShopDialog;
    type.Extends<BaseUIMenu>();
    type.Field("iapPackAmounts", &Self::iapPackAmounts);
    type.Field("iapPackPrices", &Self::iapPackPrices);
    type.Field("CoinsPacksAmount", &Self::CoinsPacksAmount);
    type.Field("CoinsPacksPrice", &Self::CoinsPacksPrice);
    type.Field("lootboxPrices", &Self::lootboxPrices);
    type.Field("lootboxContents", &Self::lootboxContents);
    type.Field("scroll", &Self::scroll);
    type.Field("storeItems", &Self::storeItems);
    type.Field("partitionMarkers", &Self::partitionMarkers);
    type.Field("filterTogglesAnimators", &Self::filterTogglesAnimators);
    type.Field("adsItem", &Self::adsItem);
    type.Field("wheelItem", &Self::wheelItem);
    type.Field("pensionItem", &Self::pensionItem);
    type.Field("pensionTimer", &Self::pensionTimer);
    type.Field("pensionRareItemChance", &Self::pensionRareItemChance);
    type.Field("ClaimPensionBtnRect", &Self::ClaimPensionBtnRect);
    type.Method("ToggleFilter", &Self::ToggleFilter);
    type.Method("BuyIAPPack", &Self::BuyIAPPack);
    type.Method("BuyCoinPack", &Self::BuyCoinPack);
    type.Method("BuyLootbox", &Self::BuyLootbox);
    type.Method("ShowAdsForAdvContainer", &Self::ShowAdsForAdvContainer);
    type.Method("OpenFortuneWheelClicked", &Self::OpenFortuneWheelClicked);
    type.Method("ClaimPension", &Self::ClaimPension);
    type.Method("RetryTimeSync", &Self::RetryTimeSync);
    type.Method("ScrollThroughShopForPension", &Self::ScrollThroughShopForPension);
    // Repeat and Cancel address the timer by this name, so the strings have to stay the same.
    type.Method("UpdateTimers", &Self::UpdateTimers);
}

void ShopDialog::OnCreate() {
    // Subscribed once and not per Show. The check for visibility keeps a count that arrives while
    // the shop is closed from sending some other menu back.
    adsItem->counted.Subscribe(*this, [this](bool boxEarned) {
        // The harbor presents the new box.
        if (visible && boxEarned) escHandler->BackByStack();
    });
}

void ShopDialog::Show(bool goingBack) {
    if (CustomizationHandler::inFuseProcess) return;
    adsItem->Listen();
    // A shop that is already open only jumps and refreshes. Going further would subscribe and
    // start everything again.
    if (visible) {
        JumpToAnchorSection();
        return adsItem->Refresh();
    }

    BackendCommunicationHandler::OnVersionCheckComplete.Subscribe(*this, [this] { TimeSyncComplete(); });
    SaveInHistory = !Registry::InPensionTutorial;  // the next lesson begins in the harbor
    BaseUIMenu::Show(goingBack);
    if (Registry::InPensionTutorial) escHandler->TutorBlackout->Hide();
    MainMenu()->HarborUi->SetGetItemTutorCompleteIfActive();
    CatSlotScript::ItemsDragNDropEnabled = false;

    ShowPrices();
    // Has to come before the jump below, which needs the cards in their places.
    LayOutStrip();
    // Only a fresh opening may scroll to the pension; a player who comes back from another screen
    // is not moved there. The timer's own updates never ask for it.
    UpdatePensionItem(!goingBack);
    RestartTimer();
    JumpToAnchorSection();

    if (LocalData::FirstNonMotiveShopOpen.RaiseOnce())
        Analytics::DesignEvent("NonMotivated", "Store", "FirstStoreEnter", LocalData::AvatarLvl, true, true);
}

void ShopDialog::Hide() {
    if (!visible) return;
    adsItem->StopListening();
    BaseUIMenu::Hide();
    BackendCommunicationHandler::OnVersionCheckComplete.Unsubscribe(*this);
    Cancel("UpdateTimers");
    // Stops a scroll that is still under way, so it does not run on in a closed shop.
    OnScroollMovedToSelectedType();
    // Forgets a claim that is still waiting for the server's time; otherwise a sync after the next
    // opening would carry it out unasked.
    tryedToClaimPansion = pensionClaimBlocked = false;
}

// Labels are matched to products by index, so each list needs at least as many labels as there are
// products; at() throws on a shorter one. IapHandler must exist by now, because it supplies the
// prices of the ruby packs.
void ShopDialog::ShowPrices() {
    for (int i = 0; i < std::ssize(Products::kRubyPacks); ++i) {
        iapPackAmounts.at(i)->SetText(AmountText(Icon::Ruby, Products::kRubyPacks[i].rubies));
        iapPackPrices.at(i)->SetText(IapHandler::instance->RubyPackPrice(i));
    }
    for (int i = 0; i < std::ssize(Constants::CoinPacksAmount); ++i) {
        CoinsPacksAmount.at(i)->SetText(AmountText(Icon::Coin, Constants::CoinPacksAmount[i]));
        CoinsPacksPrice.at(i)->SetText(RubyPriceText(Constants::CoinPacksPrices[i]));
    }
    for (int i = 0; i < kShopLootboxCount; ++i) {
        const auto [items, rareItems] = PromiseOfShopLootbox(i);
        lootboxContents.at(i)->SetText(engine::Localize(fmt::format("shop_box{}_holds", i), items, rareItems));
        lootboxPrices.at(i)->SetText(RubyPriceText(Constants::GetLootboxPriceInRuby(i)));
    }
}

void ShopDialog::OnFocus(bool focused) {
    // Regaining focus does not start the timer by itself; that happens when TimeSyncComplete calls
    // RestartTimer.
    if (!focused) Cancel("UpdateTimers");
}

void ShopDialog::TimeSyncComplete() {
    RestartTimer();
    // The flag is cleared whether or not the sync succeeded, so a waiting claim gets one attempt.
    // Clearing it before the call also lets ClaimPension set it anew.
    if (std::exchange(tryedToClaimPansion, false) && BackendCommunicationHandler::instance->TimeSynced())
        ClaimPension();
}

void ShopDialog::RestartTimer() {
    // Cancelling first keeps a second call from leaving two timers running. The direct update
    // brings the cards up to date at once, not a second later.
    Cancel("UpdateTimers");
    UpdateTimers();
    Repeat("UpdateTimers", 1, 1);
}

void ShopDialog::UpdateTimers() {
    UpdatePensionItem(false);
    adsItem->Refresh();
}

bool ShopDialog::OpenForBusiness() const {
    return visible && !Registry::InPensionTutorial && !CustomizationHandler::inFuseProcess;
}

bool ShopDialog::SpendRubies(int price, const std::string& spentOn) {
    // Having exactly the price is enough: 50 rubies pay for 50 and leave 0, while 49 lead to the
    // ruby section with the balance unchanged.
    if (LocalData::Rubies < price) {
        Singletons::Get<SfxManager>()->PlayButtonClick();
        ToggleFilter(kRubiesSection);
        return false;
    }
    // From here the rubies are gone, so a caller that gets true has to grant the goods.
    LocalData::Rubies -= price;
    Analytics::TrackCurrencySpent("Ruby", price, "Shop", spentOn);
    escHandler->topPanel->RefreshCurrency();
    return true;
}

void ShopDialog::BuyIAPPack(int idx) {
    // Grants nothing itself. The rubies arrive when the store reports the purchase to IapHandler,
    // which may present them over the open shop.
    if (OpenForBusiness()) IapHandler::instance->BuyIAPPack(idx);
}

void ShopDialog::BuyCoinPack(int idx) {
    // The order matters: SpendRubies runs only if the shop is open for business, and a bad index
    // throws in at() before any rubies are taken.
    if (!OpenForBusiness() || !SpendRubies(Constants::CoinPacksPrices.at(idx), fmt::format("Buy CoinPack {}", idx)))
        return;
    const int coins = Constants::CoinPacksAmount.at(idx);
    LocalData::Coins += coins;
    Analytics::TrackCurrencyReceive("Piastre", coins, "CoinPack", fmt::format("Bought CoinPack {}", idx));
    // Design events count packs from 1, while the currency events use the raw index: index 0 is
    // "BuyPack1" here but "Buy CoinPack 0" above.
    Analytics::DesignEvent("Store", "Coins", fmt::format("BuyPack{}", idx + 1), LocalData::AvatarLvl, true, true);
    Singletons::Get<SfxManager>()->PlayPurchasePiastreSound();
    // The coins are already credited; the reward screen is given the amount to present.
    escHandler->dropMenu->SetCurrencyDrop(coins, 0, 0, 0, false);
    escHandler->dropMenu->Show(false);
}

void ShopDialog::BuyLootbox(int idx) {
    if (!OpenForBusiness() || !SpendRubies(Constants::GetLootboxPriceInRuby(idx), fmt::format("Buy Lootbox {}", idx)))
        return;
    Singletons::Get<SfxManager>()->PlayPurchaseRubySound();
    Analytics::DesignEvent("Store", "Container", fmt::format("BuyContainer{}", idx + 1), LocalData::AvatarLvl, true,
                           true);
    // Rolled only after the payment has gone through, so a refused purchase draws nothing.
    OpenAtOnce(RollShopLootbox(idx));
}

void ShopDialog::OpenAtOnce(Lootbox box) {
    OpenLootboxMenuScript& screen = *MainMenu()->TapOnOpenedLootboxMenu;
    // The box is opened straight away and belongs to no slot. The first false says that no startup
    // chain is waiting to go on afterwards, unlike in IapHandler, which passes its chain state
    // there.
    screen.SetLootbox(std::move(box), OpenLootboxMenuScript::kNoSlot, false, false);
    screen.Show(false);
}

void ShopDialog::ShowAdsForAdvContainer() {
    // Only starts the ad. If it earns a box, the subscription made in OnCreate closes the shop.
    if (OpenForBusiness()) adsItem->Watch();
}

void ShopDialog::OpenFortuneWheelClicked() {
    if (!OpenForBusiness()) return;
    // Leaves the shop before the wheel opens, so the two are not open together.
    escHandler->BackByStack();
    MainMenu()->FortuneWheel->Show(false);
}

}  // namespace game
