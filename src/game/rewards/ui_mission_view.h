#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/state/mission.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace game {

class MissionsDialog;

/// One row of the missions screen.
class UiMissionView : public engine::Component {
public:
    static void Describe(engine::Type<UiMissionView>& type);

    /// Fills the row and unfolds it.
    void ResetView(const Mission& mission);
    /// Flips over to show the mission that has taken the place of its own.
    void FlipTo(const Mission& mission);
    void UpdateChangeButton();
    const Mission& GetMission() const { return mMission; }
    bool IsComplete() const { return mMission.IsComplete(); }

    inline static engine::Ref<MissionsDialog> ParentDialog;
    engine::Ref<engine::Object> claimBtn;

private:
    static constexpr float startMissionViewHeight = 220;

    void ShowMission();
    engine::Tween Unfold(float share, float seconds);
    void ClaimMissionReward();
    void OnChangeForAdBtnClick();

    engine::Ref<engine::Object> completeStatusImg, changeMissionBtnContainer;
    engine::Ref<engine::Label> missionText, rewardAmount, completeProgressText;
    engine::Ref<engine::Animator> changeBtnContentAnimator;
    engine::Ref<engine::Image> completeProgressFill;

    Mission mMission;
};

}  // namespace game
