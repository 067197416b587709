#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

namespace game {

class EscHandlerMainMenu;
class LootboxView;
struct Lootbox;

/// One lootbox slot on the harbor's pier. Between two readings of the server's clock, the chest of the box that is
/// opening counts its seconds down, and hands it over when they are up.
class LootboxHarborChest : public engine::Component {
public:
    static void Describe(engine::Type<LootboxHarborChest>& type);

    /// In rubies, for a box with that many seconds to go.
    static int GetSpeedupPrice(int seconds);

    /// Binds the chest to a slot and redraws it.
    void Reset(int idx);
    void ClearBox();
    /// A box that has just arrived makes an entrance.
    void SetVisiblility(bool shown);
    /// Shows the box at the level it has won, with a flourish.
    void ShowUpgradeSequence() { Start(ShowLvlUpSequence()); }

    inline static engine::Ref<EscHandlerMainMenu> escHandler;
    /// The slot whose chest shows its box a level lower until the step up is presented, or -1. Only the picture is
    /// lower: the slots may be saved or sent to the cloud at any moment meanwhile, and must keep the level won.
    inline static int levelUpToPresent = -1;

private:
    static constexpr int kNoSlot = -1;

    void OnFocus(bool focused) override;
    engine::Clock CallClock() const override { return engine::Clock::Real; }

    Lootbox& Box() const;
    void ShowUnlockPrompt();
    void ShowTimeLeft();
    void SetInfoPanelVisible();
    void PlayPresentationSound();
    engine::Routine ShowLvlUpSequence();

    void OpenDetailsMenu();
    void DecreaseLootboxTimer();
    void HandOverBox();

    engine::Ref<engine::Label> timeText, openPrice, startOpenTimeText;
    engine::Ref<engine::Object> timersBgImage;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::Button> spriteBtn;
    engine::Ref<LootboxView> lootboxView;
    /// On the info screen.
    engine::Ref<engine::Label> lootboxMenuInfoTimer, lootboxMenuInfoSpeedupPrice, lootboxMenuInfoSpeedupAds;

    int lootboxIdx = kNoSlot;
    bool visibility = false;
};

}  // namespace game
