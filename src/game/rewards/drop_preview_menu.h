#pragma once

#include <string_view>
#include <vector>

#include "game/rewards/currency.h"
#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class DropPreviewItem;
class UiTopPanel;
struct InventoryItem;
struct Lootbox;

/// The reward screen. It presents, page by page, what its caller has already credited, and on closing it brings on
/// whatever comes next. A caller queues cards and currencies, raises the routing flag it needs, and shows it.
class DropPreviewMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<DropPreviewMenu>& type);

    /// With `mayDouble` the coins and rubies are credited a second time at once, and the screen presents them doubled.
    /// A caller that grants them long before it shows them credits the doubled part with the rest, by `GrantDoubling`,
    /// and says so with `doublingGranted`.
    void SetCurrencyDrop(int piastre, int ruby, int mana, int batteries, bool mayDouble, bool doublingGranted = false);
    static void GrantDoubling(int piastre, int ruby);
    /// Queues a card that is spawned and filled.
    void AddItem(DropPreviewItem& item);
    // These spawn, fill and queue a card, and do nothing when the pool is dry.
    void AddCard(const InventoryItem& item, bool lvlUpBox = false);
    void AddCard(const Lootbox& lootbox);
    void AddCard(std::string_view unlockName);

    /// With nothing queued it closes again and routes on.
    void Show(bool goingBack) override;
    /// After a lost fight.
    void ShowDark();
    /// Takes over from a screen with the same backdrop, without fading in.
    void ShowAtOnce();
    void ShowUnlock() { ShowAsNews("you_unlocked"); }
    void ShowPigUnlock() { ShowAsNews("new_enemy"); }
    void ShowUpgrade() { ShowAsNews("harbor_upgrade-complete"); }
    void Hide() override;
    void BeforeDeactivateSelf() override;

    void SkipPresentationAnimation() { skipCurrentItemPresentation = true; }
    void TakeDrop();

    // Where closing leads. It clears the flag that it acts on.
    inline static bool InLvlUpSequence = false;
    inline static bool InHarborStartupSequence = false;
    /// The reward is that of a duel, and the battle goes on after it.
    inline static bool InBattleReward = false;
    inline static bool OfferAddItemForAd = false;
    /// The reward is the pension tutorial's own box, whose close ends that tutorial.
    inline static bool InPensionTutorialReward = false;

private:
    void ShowAsNews(std::string_view titleKey);
    bool AnythingQueued() const;
    void ShowNextPage();
    void AddCurrencyCard(Currency currency, int& queued);
    void LayOnStrip(DropPreviewItem& card);
    engine::Routine PresentPage();
    void SetTakeButtonShown(bool shown);
    void CollectPage();
    void CountInTopPanel(const DropPreviewItem& card) const;
    void Proceed();
    void Close();
    void RouteInMainMenu();
    void RouteInBattle();

    engine::Ref<engine::Label> title, okBtnText;
    std::vector<engine::Ref<DropPreviewItem>> visibleItems, itemsToShowNext;
    engine::Ref<engine::Object> scrollContent;
    engine::Ref<engine::ScrollView> scroll;
    bool onMapScene = false;
    engine::Ref<UiTopPanel> topPanel;
    engine::Ref<engine::Button> takeDropBtn;

    /// The page on screen is the last.
    bool allDropTaken = false;
    /// Still to be shown, if above 0.
    int dropRuby = 0, dropMana = 0, dropPiastre = 0, dropBatteries = 0;
    bool canDouble = false;
    bool skipCurrentItemPresentation = false;
    /// Lasts for the rest of the scene.
    bool afterDefeat = false;
    engine::RoutineHandle presentation;
};

}  // namespace game
