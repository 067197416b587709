#pragma once

#include <vector>

#include "game/modes/fight_result_menu.h"
#include "game/state/inventory_item.h"

namespace engine {
class Label;
}

namespace game {

/// The loss screen, for a fight that won no place. Its first stage leads to the consolation, its second on to another
/// try or to the harbor.
class LevelFailedScript : public FightResultMenu {
public:
    static void Describe(engine::Type<LevelFailedScript>& type);

    /// Freezes the battle and shows the consolation, settling the loss first unless its frame did. Going back only
    /// reopens the second stage.
    void Show(bool goingBack) override;
    /// Keeps what the loss changes and brings, once however often it is called.
    void SettleLoss();
    void Hide() override;
    void ShowSecondStage();

private:
    void ShowAdventure();
    void ShowPigHunt();
    void ShowDuel();
    void ShowCounterTutorialPack();

    void ShowOkButton() { SetAnimatorBool("ok_btn_visible", true); }
    void ShowReward();
    void ToMainMenu();
    void RestartButtonPressed();
    void LeaveFor(const char* scene);

    engine::Ref<engine::Label> leagueTitle;
    engine::Ref<engine::RectTransform> toMapBtnRect;
    engine::Ref<engine::Object> restartBtn;

    bool settled = false;
    /// What makes up for the counter tutorial's duel, which is meant to be lost.
    std::vector<InventoryItem> counterPack;
};

}  // namespace game
