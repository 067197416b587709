#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/rewards/currency.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

class ItemView;
class LootboxView;
struct InventoryItem;
struct Lootbox;

/// A card of the reward screen: an item, an amount, a lootbox or something unlocked.
class DropPreviewItem : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "DropPreviewItem";

    static void Describe(engine::Type<DropPreviewItem>& type);

    /// `lvlUpBox` marks the star that the item owes to its box's level. The first sniper arms the install tutorial.
    void UpdateView(const InventoryItem& item, bool lvlUpBox);
    void UpdateView(Currency currencyType, int count);
    void UpdateView(const Lootbox& lootbox);
    /// A kind of pig, "New_Tier|stars|quality", or any other name that has a title and a template "Unlock_NAME".
    void UpdateView(std::string_view unlockName);

    void SetVisiblility(bool shown);
    /// Hides it, and gives it back to its pool a moment later.
    void Release();
    /// What doubling multiplies by.
    static constexpr int kDoubling = 2;
    /// Credits coins or rubies once more: the doubled part of what the reward screen is about to present.
    static void GrantDoubleReward(Currency currency, int amount);
    /// For a doubled part that was credited bit by bit, as it was earned.
    static void ReportDoubleReward(Currency currency, int amount);
    /// For coins or rubies whose doubled part is credited: shows the amount doubled, and counts it up.
    void ShowDoubleReward();

    Currency currType = Currency::None;
    int currCount = 0;

private:
    engine::Clock CallClock() const override { return engine::Clock::Real; }

    /// Forgets what the card held, and turns to one of its four blocks.
    void ShowBlock(const engine::Object& block, std::string_view name);
    void ClearPictures();
    engine::Routine ShowDoubling(int start);
    void EndDoubling();
    void DespawnAfterHide();

    engine::Ref<engine::Label> title, currencyCount, doubleIconText;
    engine::Ref<engine::Object> itemInfoObj, currencyBlock, lootboxBlock, unlockablesBlock;
    engine::Ref<ItemView> itemView;
    engine::Ref<LootboxView> lootboxView;
    std::vector<engine::Ref<engine::Object>> currencyIcons;  // by currency
    engine::Ref<engine::Animator> mAnimator;

    engine::Ref<engine::Object> unlockPicture;
    engine::RoutineHandle doubling;
};

}  // namespace game
