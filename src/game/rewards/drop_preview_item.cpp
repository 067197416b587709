/*
 * Fills and animates one card of the reward screen. Each `UpdateView` goes through `ShowBlock`,
 * which clears what an earlier use of the pooled card left behind, and then fills the block that
 * was turned on. Doubling runs as a routine that counts the shown amount up to `currCount`;
 * `EndDoubling` brings it to its final state, whether the count ran out or was cut short.
 * `Release` hides the card and returns it to the pool after a delay.
 */
#include "game/rewards/drop_preview_item.h"

#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/online/analytics_events_handler.h"
#include "game/rewards/item_picture.h"
#include "game/rewards/item_texts.h"
#include "game/rewards/item_view.h"
#include "game/rewards/lootbox_view.h"
#include "game/rewards/tier_stars.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/state/local_data.h"
#include "game/state/lootbox.h"

namespace game {
namespace {

constexpr int kMultiplier = DropPreviewItem::kDoubling;
// Indexed by `Currency`, so the order has to follow the enum, and `None`, which is -1, must not be
// used here.
constexpr std::string_view kCurrencyNames[] = {"Coins", "Rubies", "Mana", "Batteries"};

std::string TextOrKey(std::string_view name) {
    return engine::Localization::Has(name) ? engine::Localize(name) : std::string(name);
}

// Quality counts whole groups of `kTiersPerQuality` tiers, and stars count from 1 within a group:
// stars "3" with quality "0" give tier 2. Text that is no number falls back to quality 0 or to one
// star.
int TierOf(std::string_view stars, std::string_view quality) {
    return engine::ParseNumber<int>(quality).value_or(0) * kTiersPerQuality +
           engine::ParseNumber<int>(stars).value_or(1) - 1;
}

SfxManager& Sfx() { return *Singletons::Get<SfxManager>(); }

}  // namespace

ENGINE_COMPONENT(DropPreviewItem);

void DropPreviewItem::Describe(engine::Type<DropPreviewItem>& type) {
    type.Field("title", &DropPreviewItem::title);
    type.Field("currencyCount", &DropPreviewItem::currencyCount);
    type.Field("doubleIconText", &DropPreviewItem::doubleIconText);
    type.Field("itemInfoObj", &DropPreviewItem::itemInfoObj);
    type.Field("currencyBlock", &DropPreviewItem::currencyBlock);
    type.Field("lootboxBlock", &DropPreviewItem::lootboxBlock);
    type.Field("unlockablesBlock", &DropPreviewItem::unlockablesBlock);
    type.Field("itemView", &DropPreviewItem::itemView);
    type.Field("lootboxView", &DropPreviewItem::lootboxView);
    type.Field("currencyIcons", &DropPreviewItem::currencyIcons);
    type.Field("mAnimator", &DropPreviewItem::mAnimator);
    // `Release` schedules this by name, so the two strings have to match.
    type.Method("DespawnAfterHide", &DropPreviewItem::DespawnAfterHide);
}

void DropPreviewItem::UpdateView(const InventoryItem& item, bool lvlUpBox) {
    ShowBlock(*itemInfoObj, ItemNameText(item));
    // Has to follow `ShowBlock`, which turns "rare" off.
    mAnimator->SetBool("rare", item.IsRare());
    itemView->Show(item, lvlUpBox ? 1 : 0);
    // The type is tested first, so that other items do not use up the one-time flag.
    if (item.GetItemType() == ItemType::kSniper && LocalData::FirstSniperDropped.RaiseOnce())
        LocalData::ShowItemInstallTutor = item.GetId();
}

void DropPreviewItem::UpdateView(Currency currencyType, int count) {
    const int index = static_cast<int>(currencyType);
    ShowBlock(*currencyBlock, engine::Localize(kCurrencyNames[index]));
    // Set after `ShowBlock`, which resets both. `DropPreviewMenu` reads them to tell money from
    // other cards.
    currType = currencyType;
    currCount = count;
    for (int i = 0; i < std::ssize(currencyIcons); ++i) currencyIcons[i]->SetActive(i == index);
    currencyCount->SetText(std::to_string(count));
}

void DropPreviewItem::UpdateView(const Lootbox& lootbox) {
    ShowBlock(*lootboxBlock, TextOrKey(lootbox.name));
    lootboxView->Show(lootbox);
}

void DropPreviewItem::UpdateView(std::string_view unlockName) {
    const std::vector<std::string_view> fields = engine::Split(unlockName, '|');
    std::string name(fields.at(0));
    // The prefix goes into both the title and the template. For "New_Tier|2|1", if there is a text
    // "Enemy_New_Tier", that is the title's key and the picture comes from
    // "Unlock_Enemy_New_Tier".
    if (engine::Localization::Has("Enemy_" + name)) name.insert(0, "Enemy_");
    ShowBlock(*unlockablesBlock, TextOrKey(name));

    // Made on demand: a card that carried every picture would be several times as large.
    unlockPicture = engine::Template("Unlock_" + name).Instantiate(unlockablesBlock);
    // Only the form with all three fields carries stars.
    if (unlockPicture && fields.size() == 3)
        unlockPicture->GetInChildren<TierStars>()->Show(TierOf(fields[1], fields[2]));
}

void DropPreviewItem::ShowBlock(const engine::Object& block, std::string_view name) {
    ClearPictures();
    currType = Currency::None;
    currCount = 0;
    // Blocks are compared by address, so `block` has to be one of these four members.
    for (engine::Object* each : {itemInfoObj, currencyBlock, lootboxBlock, unlockablesBlock})
        each->SetActive(each == &block);
    title->SetText(std::string(name));
    mAnimator->SetBool("rare", false);
    mAnimator->SetBool("double_icon_visible", false);
}

// Runs when the card is despawned and again when it is next filled, so it has to cope with a card
// that is already empty.
void DropPreviewItem::ClearPictures() {
    itemView->picture->Clear();
    if (unlockPicture) unlockPicture->Destroy();
    unlockPicture = nullptr;
}

void DropPreviewItem::SetVisiblility(bool shown) {
    mAnimator->SetBool("visible", shown);
    Sfx().PlayDropItemPreviewSound();
}

void DropPreviewItem::Release() {
    constexpr float kDespawnDelay = 0.85f;  // seconds
    SetVisiblility(false);
    // A doubling that is cut short jumps to its end, so that the full amount is shown and the
    // counter sound does not play on.
    if (doubling.Running()) {
        doubling.Stop();
        EndDoubling();
    }
    // The pictures stay until the delay is over, so the card is not emptied while it is still
    // hiding.
    Call("DespawnAfterHide", kDespawnDelay);
}

void DropPreviewItem::DespawnAfterHide() {
    ClearPictures();
    PoolsManager::Despawn(Owner());
}

// Adds only the extra part: with a multiplier of 2, an amount of 50 credits another 50. Whatever
// is not coins goes to the rubies, so callers pass one of these two.
void DropPreviewItem::GrantDoubleReward(Currency currency, int amount) {
    if (amount <= 0) return;
    (currency == Currency::Coins ? LocalData::Coins : LocalData::Rubies) += amount * (kMultiplier - 1);
    ReportDoubleReward(currency, amount);
}

void DropPreviewItem::ReportDoubleReward(Currency currency, int amount) {
    if (amount <= 0) return;
    const bool coins = currency == Currency::Coins;
    AnalyticsEventsHandler::TrackCurrencyReceive(coins ? "Piastre" : "Ruby", amount * (kMultiplier - 1), "AdsDouble",
                                                 "double reward");
}

void DropPreviewItem::ShowDoubleReward() {
    // `currCount` is doubled at once and only the label lags behind, so from here on
    // `CountInTopPanel` gets the full sum even if the card is taken during the animation.
    const int start = currCount;
    currCount *= kMultiplier;
    doubling = Start(ShowDoubling(start));
}

engine::Routine DropPreviewItem::ShowDoubling(int start) {
    constexpr float kBadgeDelay = 1.5f, kStampSeconds = 0.5f, kCountDelay = 0.15f, kCountSeconds = 1;
    co_await engine::RealSeconds(kBadgeDelay);
    doubleIconText->SetText(fmt::format("X{}", kMultiplier));
    mAnimator->SetBool("double_icon_visible", true);
    co_await engine::RealSeconds(kStampSeconds);
    Sfx().PlayAnnounceNamesAppearSound();
    co_await engine::RealSeconds(kCountDelay);

    Sfx().SetCounterSoundPlaying(true);
    // Going from 50 to 100, the label reads 75 after half a second. The loop ends before the full
    // second is drawn, and `EndDoubling` writes the exact total.
    const auto extra = static_cast<float>(currCount - start);
    for (float elapsed = 0; elapsed < kCountSeconds; elapsed += engine::Time::RealDelta()) {
        currencyCount->SetText(std::to_string(start + engine::ToInt(extra * elapsed / kCountSeconds)));
        co_await engine::NextFrame();
    }
    EndDoubling();
}

void DropPreviewItem::EndDoubling() {
    currencyCount->SetText(std::to_string(currCount));
    mAnimator->SetTrigger("doubled");
    Sfx().SetCounterSoundPlaying(false);
    Sfx().PlayDoubleRewardFinish();
}

}  // namespace game
