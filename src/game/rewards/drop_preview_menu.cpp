/*
 * Presents queued rewards page by page on a strip of cards. Callers queue amounts and cards first;
 * `Show` then leads to `ShowNextPage`, which moves a share of the queue into `visibleItems` and
 * starts `PresentPage` to reveal it card by card. `TakeDrop` collects the page and releases its
 * cards, after which `Proceed` either closes the screen or brings the next page after a short
 * pause. The only money credited here is the doubled part, and that happens before anything is
 * shown.
 */
#include "game/rewards/drop_preview_menu.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "engine/ui/scroll_view.h"
#include "game/rewards/currency_flight.h"
#include "game/rewards/drop_preview_item.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"

namespace game {
namespace {

constexpr float kCardPitch = 800;  // canvas units
// Cards wait here, already on the strip, until `PresentPage` gives each its place.
constexpr engine::Vec2 kOutOfSight{0, -2000};
constexpr float kScrollSeconds = 0.5f, kSecondsPerCard = 1, kDoublingSeconds = 1.5f, kPageGapSeconds = 0.2f;

/// Null when the pool is dry.
template <class... Content>
DropPreviewItem* SpawnCard(const Content&... content) {
    auto* card = PoolsManager::Spawn<DropPreviewItem>(DropPreviewItem::kTemplate);
    if (card) card->UpdateView(content...);
    return card;
}

bool IsMoney(Currency currency) { return currency == Currency::Coins || currency == Currency::Rubies; }

}  // namespace

ENGINE_COMPONENT(DropPreviewMenu);

void DropPreviewMenu::Describe(engine::Type<DropPreviewMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("title", &DropPreviewMenu::title);
    type.Field("okBtnText", &DropPreviewMenu::okBtnText);
    type.Field("scrollContent", &DropPreviewMenu::scrollContent);
    type.Field("scroll", &DropPreviewMenu::scroll);
    type.Field("onMapScene", &DropPreviewMenu::onMapScene);
    type.Field("topPanel", &DropPreviewMenu::topPanel);
    type.Field("takeDropBtn", &DropPreviewMenu::takeDropBtn);
    type.Method("SkipPresentationAnimation", &DropPreviewMenu::SkipPresentationAnimation);
    type.Method("TakeDrop", &DropPreviewMenu::TakeDrop);
    // This and "Close" are also called by name with a delay, so the strings have to match those
    // calls.
    type.Method("ShowNextPage", &DropPreviewMenu::ShowNextPage);
    type.Method("Close", &DropPreviewMenu::Close);
}

void DropPreviewMenu::GrantDoubling(int piastre, int ruby) {
    DropPreviewItem::GrantDoubleReward(Currency::Coins, piastre);
    DropPreviewItem::GrantDoubleReward(Currency::Rubies, ruby);
}

void DropPreviewMenu::SetCurrencyDrop(int piastre, int ruby, int mana, int batteries, bool mayDouble,
                                      bool doublingGranted) {
    // Replaces amounts that are still queued; it does not add to them.
    dropPiastre = piastre;
    dropRuby = ruby;
    dropMana = mana;
    dropBatteries = batteries;
    canDouble = mayDouble;
    // The doubled part is credited with the rest, so that it is kept even if the game ends before the screen shows it.
    if (mayDouble && !doublingGranted) GrantDoubling(piastre, ruby);
}

void DropPreviewMenu::AddItem(DropPreviewItem& item) { itemsToShowNext.emplace_back(&item); }

void DropPreviewMenu::AddCard(const InventoryItem& item, bool lvlUpBox) {
    if (DropPreviewItem* card = SpawnCard(item, lvlUpBox)) AddItem(*card);
}

void DropPreviewMenu::AddCard(const Lootbox& lootbox) {
    if (DropPreviewItem* card = SpawnCard(lootbox)) AddItem(*card);
}

void DropPreviewMenu::AddCard(std::string_view unlockName) {
    if (DropPreviewItem* card = SpawnCard(unlockName)) AddItem(*card);
}

void DropPreviewMenu::Show(bool goingBack) {
    // A second call would otherwise start another page on top of the one being shown.
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    title->SetKey("harbor_item-received");
    okBtnText->SetKey("Daily_Reward_Claim");
    ShowNextPage();
}

void DropPreviewMenu::ShowDark() {
    // Raised before `Show`, which starts to close the screen at once when nothing is queued;
    // `RouteInBattle` reads this flag on the way out.
    afterDefeat = true;
    Show(false);
    SetAnimatorBool("visible_fail", true);
}

void DropPreviewMenu::ShowAtOnce() {
    Show(false);
    mAnimator->SetTrigger("cut_in");
}

void DropPreviewMenu::ShowAsNews(std::string_view titleKey) {
    Show(false);
    // Has to follow `Show`, which sets the default title and button text.
    title->SetKey(std::string(titleKey));
    okBtnText->SetKey("button_ok");
}

void DropPreviewMenu::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    SetAnimatorBool("visible_fail", false);
    // A delayed `ShowNextPage` or `Close` must not act on a hidden screen.
    CancelAll();
    // There is still a page when another screen has pushed this one aside.
    CollectPage();
}

bool DropPreviewMenu::AnythingQueued() const {
    return dropPiastre > 0 || dropRuby > 0 || dropMana > 0 || dropBatteries > 0 || !itemsToShowNext.empty();
}

// With 100 coins, 5 rubies and doubling, the first page holds the coins, the second the rubies,
// and a third whatever else is queued. Without doubling the rubies join that last page.
void DropPreviewMenu::ShowNextPage() {
    // Whatever can be doubled has a page to itself.
    if (dropPiastre > 0) {
        AddCurrencyCard(Currency::Coins, dropPiastre);
    } else if (canDouble && dropRuby > 0) {
        AddCurrencyCard(Currency::Rubies, dropRuby);
    } else {
        AddCurrencyCard(Currency::Rubies, dropRuby);
        AddCurrencyCard(Currency::Batteries, dropBatteries);
        for (DropPreviewItem* card : std::exchange(itemsToShowNext, {})) LayOnStrip(*card);
        AddCurrencyCard(Currency::Mana, dropMana);
    }
    // Tested once this page has taken its share, so it tells whether anything is left for another.
    allDropTaken = !AnythingQueued();
    // No card came up, because nothing was queued or the pool was dry. The button stays hidden
    // then, so the screen has to move on by itself.
    if (visibleItems.empty()) return Proceed();
    presentation = Start(PresentPage());
}

void DropPreviewMenu::AddCurrencyCard(Currency currency, int& queued) {
    // The amount is zeroed even if no card can be spawned; otherwise `ShowNextPage` would meet the
    // same amount again and never reach the end.
    const int amount = std::exchange(queued, 0);
    if (DropPreviewItem* card = amount > 0 ? SpawnCard(currency, amount) : nullptr) LayOnStrip(*card);
}

void DropPreviewMenu::LayOnStrip(DropPreviewItem& card) {
    card.Owner().SetParent(scrollContent, engine::Keep::LocalPose);
    card.Owner().SetLocalScale(1);
    card.Owner().Frame()->SetAnchoredPosition(kOutOfSight);
    visibleItems.emplace_back(&card);
}

engine::Routine DropPreviewMenu::PresentPage() {
    const int count = static_cast<int>(visibleItems.size());
    const float length = kCardPitch * static_cast<float>(count);
    // The strip scrolls only when it is longer than the screen is wide, and then never so far that an end of it leaves
    // the screen's edge: the newest card comes to the middle unless that would show bare room beyond the strip.
    const float room = scroll->Owner().Parent()->Frame()->Size().x;
    const bool scrolls = length > room;
    // Three cards make a strip of 2400. In a room of 2000 the reach is 200, and the strip moves
    // from 200 through 0 to -200 as the cards appear.
    const float reach = std::max(0.f, (length - room) / 2);
    // Places are measured from the strip's middle: three cards stand at -800, 0 and 800.
    const float firstX = -kCardPitch * static_cast<float>(count - 1) / 2;
    engine::RectTransform& strip = *scrollContent->Frame();
    // Forgets a tap made before this page, which would cut its first pause short.
    skipCurrentItemPresentation = false;
    // Keeps the player from dragging the strip while the routine moves it. It is turned on again
    // at the end if the strip is long enough to scroll.
    scroll->SetEnabled(false);
    // A scroll left over from the page before would fight with the position set below.
    engine::KillTweens(*scrollContent);
    strip.SetSize({kCardPitch * static_cast<float>(count), strip.Size().y});
    strip.SetAnchoredPosition({scrolls ? std::clamp(-firstX, -reach, reach) : 0, 0});

    for (int i = 0; i < count; ++i) {
        const float x = firstX + kCardPitch * static_cast<float>(i);
        visibleItems[i]->Owner().Frame()->SetAnchoredPosition({x, 0});
        visibleItems[i]->SetVisiblility(true);
        if (scrolls)
            engine::TweenAnchoredPosition(strip, {std::clamp(-x, -reach, reach), 0}, kScrollSeconds)
                .With(engine::Ease::InOutQuad)
                .RealTime();
        // No pause follows the last card, so the doubling or the button comes right after it.
        if (i + 1 == count) break;

        // Reading the skip flag also clears it, so one tap ends the pause of one card only.
        const engine::Wait pause = engine::RealSeconds(kSecondsPerCard);
        while (!pause.Over() && !std::exchange(skipCurrentItemPresentation, false)) co_await engine::NextFrame();
    }

    // Looking at the first card is enough, since money that can be doubled is alone on its page.
    if (canDouble && IsMoney(visibleItems.front()->currType)) {
        visibleItems.front()->ShowDoubleReward();
        // The button appears about when the badge does, well before the count-up ends at some 3.15
        // seconds. Taking the card in between is fine, as `Release` finishes the doubling.
        co_await engine::RealSeconds(kDoublingSeconds);
    }
    SetTakeButtonShown(true);
    scroll->SetEnabled(scrolls);
}

void DropPreviewMenu::SetTakeButtonShown(bool shown) {
    takeDropBtn->interactable = shown;
    SetAnimatorBool("take_drop_btn_visible", shown);
}

void DropPreviewMenu::TakeDrop() {
    Singletons::Get<SfxManager>()->PlayPurchasePiastreSound();
    CollectPage();
    Proceed();
}

void DropPreviewMenu::CollectPage() {
    // The routine indexes `visibleItems`, which is emptied below, so it has to stop first.
    presentation.Stop();
    SetTakeButtonShown(false);
    for (DropPreviewItem* card : std::exchange(visibleItems, {})) {
        if (IsMoney(card->currType)) CountInTopPanel(*card);
        if (card->currType != Currency::None) LocalData::DontUseDoubleCounter += 1;
        card->Release();
    }
}

void DropPreviewMenu::CountInTopPanel(const DropPreviewItem& card) const {
    const bool coins = card.currType == Currency::Coins;
    topPanel->RefreshCurrency(coins ? card.currCount : 0, coins ? 0 : card.currCount);

    auto* flight = PoolsManager::Spawn<CurrencyFlight>(coins ? "CoinFlight" : "RubyFlight");
    // The bar has its new amount by now, so without a flight only the animation is missing.
    if (!flight) return;
    // It belongs to the bar, so that it outlasts this screen.
    flight->Owner().SetParent(&topPanel->Owner(), engine::Keep::LocalPose);
    flight->Owner().SetLocalScale(1);
    // `Launch` works in pixels, so both ends are converted to screen positions.
    flight->Launch(engine::LocalToScreen(card.Owner()),
                   engine::Camera::Main()->WorldToScreen(topPanel->GetCoinsCounterPos()));
}

void DropPreviewMenu::Proceed() {
    if (allDropTaken) return Close();
    Call("ShowNextPage", kPageGapSeconds);
}

}  // namespace game
