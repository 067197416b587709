#pragma once

#include <string_view>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "game/rewards/currency.h"

namespace engine {
class Animator;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

class ItemView;
class LootboxView;
class TierStars;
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
    /// The name of an unlock picture and of its title; or "New_Tier|stars|quality".
    void UpdateView(std::string_view unlockName);

    void SetVisiblility(bool shown);
    /// Hides it, and gives it back to its pool a moment later.
    void Release();
    /// Credits the amount once more, at once, and then counts it up.
    void GrantDoubleReward();

    Currency currType = Currency::None;
    int currCount = 0;

private:
    engine::Clock CallClock() const override { return engine::Clock::Real; }

    void ShowBlock(const engine::Object& block, std::string_view name);
    void SetRareLook(bool rare);
    engine::Routine ShowDoubling(int start);
    void EndDoubling();
    void DespawnAfterHide();

    engine::Ref<engine::Label> title, currencyCount, doubleIconText;
    engine::Ref<engine::Object> itemInfoObj, currencyBlock, lootboxBlock, unlockablesBlock;
    engine::Ref<ItemView> itemView;
    engine::Ref<LootboxView> lootboxView;
    std::vector<engine::Ref<engine::Object>> currencyIcons;  // by currency
    engine::Ref<engine::Object> unlockables;
    engine::Ref<TierStars> unlockableTiers;
    engine::Ref<engine::Animator> mAnimator;

    engine::RoutineHandle doubling;
};

}  // namespace game
