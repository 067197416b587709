/*
 * Shows one mission as a row that folds and unfolds by its vertical scale. ResetView and FlipTo
 * store their own copy of the mission, and ShowMission fills the widgets from that copy. The claim
 * and change clicks end in the shared ParentDialog, which has to be set before either button is
 * used.
 */
#include "game/rewards/ui_mission_view.h"

#include "engine/animation/animator.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/rewards/mission_rewards.h"
#include "game/rewards/missions_dialog.h"
#include "game/shell/icon_tags.h"
#include "game/state/constants.h"

namespace game {
namespace {

constexpr float kFlipSeconds = 0.2f, kFoldAwaySeconds = 0.1f;

}  // namespace

ENGINE_COMPONENT(UiMissionView);

void UiMissionView::Describe(engine::Type<UiMissionView>& type) {
    using Self = UiMissionView;
    type.Field("completeStatusImg", &Self::completeStatusImg);
    type.Field("missionText", &Self::missionText);
    type.Field("rewardAmount", &Self::rewardAmount);
    type.Field("claimBtn", &Self::claimBtn);
    type.Field("changeMissionBtnContainer", &Self::changeMissionBtnContainer);
    type.Field("changeBtnContentAnimator", &Self::changeBtnContentAnimator);
    type.Field("completeProgressFill", &Self::completeProgressFill);
    type.Field("completeProgressText", &Self::completeProgressText);
    type.Method("ClaimMissionReward", &Self::ClaimMissionReward);
    type.Method("OnChangeForAdBtnClick", &Self::OnChangeForAdBtnClick);
}

void UiMissionView::ResetView(const Mission& mission) {
    mMission = mission;
    ShowMission();
    // A tween still running on the row would overwrite the values set below.
    engine::KillTweens(Owner());
    // ClaimMissionReward shrinks the height to 0, so a row that is used again needs its full
    // height back.
    Owner().Frame()->SetSize({Owner().Frame()->Size().x, startMissionViewHeight});
    Owner().SetLocalScale({1, 0});
    Unfold(1, kFlipSeconds);
}

void UiMissionView::ShowMission() {
    completeStatusImg->SetActive(IsComplete());
    claimBtn->SetActive(IsComplete());
    changeMissionBtnContainer->SetActive(!IsComplete());
    missionText->SetKey(mMission.key);

    const bool rubies = mMission.IsRubyReward;
    rewardAmount->SetText(fmt::format("<size=130%>{}{}", IconTag(rubies ? Icon::Ruby : Icon::Coin),
                                      rubies ? Constants::DailyMissionRubyReward : MissionCoinReward()));
    // With 3 of 4 steps done the fill is 0.75. A complete mission skips the division and gets
    // exactly 1.
    completeProgressFill->fill =
        IsComplete() ? 1 : static_cast<float>(mMission.Progress) / static_cast<float>(mMission.target);
    completeProgressText->SetText(fmt::format("{}/{}", mMission.Progress, mMission.target));
}

void UiMissionView::UpdateChangeButton() { AdOffer::ShowReadiness(*changeBtnContentAnimator); }

engine::Tween UiMissionView::Unfold(float share, float seconds) {
    return engine::TweenScale(Owner(), engine::Vec2{1, share}, seconds).With(engine::Ease::InOutQuad).RealTime();
}

void UiMissionView::FlipTo(const Mission& mission) {
    mMission = mission;
    // The old text stays up while the row folds and is replaced at scale 0, where the change can't
    // be seen. The stored mission is already the new one by then, so a click during the fold acts
    // on the new mission.
    Unfold(0, kFlipSeconds).Then(*this, [this] {
        ShowMission();
        Unfold(1, kFlipSeconds);
    });
}

void UiMissionView::ClaimMissionReward() {
    // A refused claim leaves the row as it is and tells the dialog nothing.
    if (!ClaimMission(mMission.key)) return;
    engine::RectTransform& frame = *Owner().Frame();
    engine::TweenSizeDelta(frame, {frame.SizeDelta().x, 0}, kFoldAwaySeconds).With(engine::Ease::InOutQuad).RealTime();
    Unfold(0, kFoldAwaySeconds);
    ParentDialog->OnMissionRewardClaimed(mMission.IsRubyReward);
}

void UiMissionView::OnChangeForAdBtnClick() {
    // ShowMission already hides this button on a complete mission; the test also covers a click
    // that still gets through.
    if (!IsComplete()) ParentDialog->OnChangeMissionForAdsClick(*this);
}

}  // namespace game
