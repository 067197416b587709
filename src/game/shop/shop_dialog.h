#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class AdLootboxMeter;
class ShopFirstItemOfPartition;
struct Lootbox;

/// The shop: one strip of cards in partitions, and tabs that jump to them and follow the scrolling.
class ShopDialog : public BaseUIMenu {
public:
    // Partitions, by the index of their tab.
    static constexpr int kNoSection = -1, kCoinsSection = 0, kRubiesSection = 1, kLootboxesSection = 2;

    static void Describe(engine::Type<ShopDialog>& type);

    void Show(bool goingBack) override;
    void Hide() override;

    /// The partition that the next `Show` jumps to.
    inline static int anchorSection = kNoSection;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;

    void ShowPrices();
    void TimeSyncComplete();
    void RestartTimer();
    void UpdateTimers();

    // Buying
    /// Not in the pension tutorial, and not while the menus are busy.
    bool OpenForBusiness() const;
    /// Leads a player who is short of rubies to them instead.
    bool SpendRubies(int price, const std::string& spentOn);
    void BuyIAPPack(int idx);
    void BuyCoinPack(int idx);
    void BuyLootbox(int idx);
    void OpenAtOnce(Lootbox box);
    void ShowAdsForAdvContainer();
    void OpenFortuneWheelClicked();

    // The strip
    void LayOutStrip();
    void JumpToAnchorSection();
    void ToggleFilter(int type);
    /// Brings the content's `x` to the middle of the view, or as near as its ends allow. Fingers are shut out from now
    /// on.
    void ScrollTo(float x, float seconds, std::function<void()> then);
    /// Ends any scroll by code, and hands the strip back to the player.
    void OnScroollMovedToSelectedType();
    void HandlePartitionChange();
    void HighlightTab(int type);

    // The pension
    void UpdatePensionItem(bool scrollToPension);
    void ScrollThroughShopForPension();
    void ShowClaimPensionTutor();
    void ClaimPension();
    void EndPensionTutorial();
    void RetryTimeSync();

    std::vector<engine::Ref<engine::Label>> iapPackAmounts, iapPackPrices, CoinsPacksAmount, CoinsPacksPrice;
    std::vector<engine::Ref<engine::Label>> lootboxPrices, lootboxContents;

    engine::Ref<engine::ScrollView> scroll;
    /// In strip order.
    std::vector<engine::Ref<engine::Object>> storeItems;
    std::vector<engine::Ref<ShopFirstItemOfPartition>> partitionMarkers;
    std::vector<engine::Ref<engine::Animator>> filterTogglesAnimators;  // by partition
    engine::Ref<AdLootboxMeter> adsItem;
    engine::Ref<engine::Object> wheelItem;

    engine::Ref<engine::Animator> pensionItem;
    engine::Ref<engine::Label> pensionTimer, pensionRareItemChance;
    engine::Ref<engine::Object> ClaimPensionBtnRect;

    engine::Tween autoScroll;
    /// A claim waits for the server's time.
    bool tryedToClaimPansion = false;
    /// The tutorial is still on its way to the pension.
    bool pensionClaimBlocked = false;
};

}  // namespace game
