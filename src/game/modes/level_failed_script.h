#pragma once

#include "game/modes/fight_result_menu.h"

namespace engine {
class Label;
}

namespace game {

/// The loss screen, for a fight that won no place. Its first stage leads to the consolation, its second on to another
/// try or to the harbor.
class LevelFailedScript : public FightResultMenu {
public:
    static void Describe(engine::Type<LevelFailedScript>& type);

    /// Freezes the battle and credits the consolation. Going back only reopens the second stage.
    void Show(bool goingBack) override;
    void Hide() override;
    void ShowSecondStage();

private:
    void SettleAdventure();
    void SettlePigHunt();
    void SettleDuel();
    void MakeUpForCounterTutorial();
    void GrantConsolation();

    void ShowOkButton() { SetAnimatorBool("ok_btn_visible", true); }
    void ShowReward();
    void ToMainMenu();
    void RestartButtonPressed();
    void LeaveFor(const char* scene);

    engine::Ref<engine::Label> leagueTitle;
    engine::Ref<engine::RectTransform> toMapBtnRect;
    engine::Ref<engine::Object> restartBtn;
};

}  // namespace game
