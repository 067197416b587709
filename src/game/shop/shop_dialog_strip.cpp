/*
 * Lays the shop's cards out in a horizontal strip, glides it to a chosen card and keeps the lit
 * tab in step with the view. LayOutStrip sets the positions and the width that ToggleFilter and
 * ScrollTo calculate with, so it has to run before them. ScrollTo locks the strip for the length
 * of a glide, and OnScroollMovedToSelectedType unlocks it. OnUpdate lights tabs by what is in view
 * only while the strip is unlocked.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shop/ad_lootbox_meter.h"
#include "game/shop/shop_dialog.h"
#include "game/shop/shop_first_item_of_partition.h"
#include "game/state/local_data.h"

namespace game {
namespace {

// In canvas units.
constexpr float kCardPitch = 750, kEndMargin = 250, kPartitionGap = 175;
/// From the view's left edge to the middle of the card that a tab jumps to.
constexpr float kJumpInset = 550;

}  // namespace

void ShopDialog::LayOutStrip() {
    // Visibility is settled first, since the count and the placement below skip inactive cards.
    adsItem->Owner().SetActive(AdLootboxMeter::HasFreeSlot());
    wheelItem->SetActive(!EscHandlerMainMenu::InPensionTutorial);
    pensionItem->Owner().SetActive(!LocalData::LastPensionTime->IsNever());

    const auto shown = std::ranges::count_if(storeItems, [](const auto& card) { return card->ActiveSelf(); });
    // Five cards give 5 * 750 + 2 * (250 + 175) = 4600. The first then stands at -2300 + 250 + 375
    // = -1675 and, with two partitions ending before it, the last at 1675.
    const float width = shown * kCardPitch + 2 * (kEndMargin + kPartitionGap);
    engine::RectTransform& content = *scroll->content;
    content.SetSize({width, content.Size().y});

    float x = -width / 2 + kEndMargin + kCardPitch / 2;
    for (const auto& card : storeItems) {
        if (!card->ActiveSelf()) continue;
        card->Frame()->SetAnchoredPosition({x, card->Frame()->AnchoredPosition().y});
        const auto* marker = card->Get<ShopFirstItemOfPartition>();
        x += kCardPitch + (marker && !marker->isStart ? kPartitionGap : 0);
    }
    scroll->SetNormalizedPosition({0, 0});
    HighlightTab(kLootboxesSection);
}

void ShopDialog::JumpToAnchorSection() {
    // The exchange clears the section before the jump, so it is used once, even if ToggleFilter
    // turns it down.
    if (anchorSection >= 0) ToggleFilter(std::exchange(anchorSection, kNoSection));
}

void ShopDialog::ToggleFilter(int type) {
    constexpr float kSeconds = 1;
    if (!OpenForBusiness()) return;
    const auto start = std::ranges::find_if(partitionMarkers, [type](const auto& marker) {
        return marker->Type == type && marker->isStart && marker->Owner().ActiveSelf();
    });
    if (start == partitionMarkers.end()) return;
    const float cardX = (*start)->Owner().Frame()->AnchoredPosition().x;
    // ScrollTo centres the x it is given. In a view 2000 wide that is cardX + 450, which leaves
    // the card's middle 550 from the left edge.
    ScrollTo(cardX - kJumpInset + scroll->Owner().Frame()->Size().x / 2, kSeconds,
             [this] { OnScroollMovedToSelectedType(); });
    HighlightTab(type);
}

void ShopDialog::ScrollTo(float x, float seconds, std::function<void()> then) {
    // Drops a scroll that is pending or under way, so that two never move the content. It also
    // unlocks the strip, so the lock must come after it.
    OnScroollMovedToSelectedType();
    scroll->SetEnabled(false);
    engine::RectTransform& content = *scroll->content;
    // Content of 4600 in a view of 2000 can move 1300 either way, so a card at -1675 stops at
    // 1300, the strip's left end. The content must be at least as wide as the view, or the clamp's
    // bounds cross.
    const float reach = (content.Size().x - scroll->Owner().Frame()->Size().x) / 2;
    const engine::Vec2 to{std::clamp(-x, -reach, reach), content.AnchoredPosition().y};
    autoScroll = engine::TweenAnchoredPosition(content, to, seconds)
                     .With(engine::Ease::InOutQuad)
                     .RealTime()
                     .Then(*this, std::move(then));
}

void ShopDialog::OnScroollMovedToSelectedType() {
    Cancel("ScrollThroughShopForPension");
    autoScroll.Kill();
    scroll->SetEnabled(true);
}

void ShopDialog::OnUpdate() {
    // A jump has lit the tab of its goal already.
    if (scroll->Enabled()) HandlePartitionChange();
}

void ShopDialog::HandlePartitionChange() {
    const engine::Rect view = scroll->Owner().Frame()->WorldArea();
    std::optional<int> minVisibleItemType;
    // With several partitions wholly in view the lowest tab wins. With none, the lit tab stays.
    for (const auto& marker : partitionMarkers)
        if (marker->LiesWithin(view.min.x, view.max.x))
            minVisibleItemType = std::min(marker->Type, minVisibleItemType.value_or(marker->Type));
    if (minVisibleItemType) HighlightTab(*minVisibleItemType);
}

void ShopDialog::HighlightTab(int type) {
    for (int i = 0; i < std::ssize(filterTogglesAnimators); ++i)
        filterTogglesAnimators[i]->SetBool("untoggled", i != type);
}

}  // namespace game
