#pragma once

#include <vector>

#include "game/shell/base_ui_menu.h"
#include "game/shop/ad_offer.h"
#include "game/state/mission.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class UiMissionView;

/// The day's missions, the way to the missions lootbox and, once all are claimed, the offer of another set.
class MissionsDialog : public BaseUIMenu {
public:
    static void Describe(engine::Type<MissionsDialog>& type);

    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override { ClearRows(); }

    /// The mission has been paid and has left the set.
    void OnMissionRewardClaimed(bool paidInRubies);
    void OnChangeMissionForAdsClick(UiMissionView& row);

private:
    void UpdateView();
    void ClearRows();
    void ShowLootboxProgress();
    void ShowNewSetOffers();
    void UpdateAdButtons();

    void OnClaimLootboxBtnClick();
    void OnGetNewMissionSetFoRubyClicked();
    void OnGetNewMissionSetForAdsClicked();
    void KeepAdReward();
    void RealAdsCloseHandler(bool finished);

    void ShowClaimMissionRewardTutor();
    void CompleteTutorial();

    engine::Ref<engine::Object> missionsLayout, lootboxEarnedStuff, lootboxNotEarnedStuff;
    engine::Ref<engine::Image> missionsToLootboxProgress;
    engine::Ref<engine::Label> missionsToLootboxText, getNewMissionsRubyPrice, getNewMissionsAdsPrice;
    engine::Ref<engine::Animator> getNewMissionsForAdsContent;

    std::vector<engine::Ref<UiMissionView>> missionViewsOnScreen;
    AdOffer adOffer{[this] { KeepAdReward(); }, [this](bool finished) { RealAdsCloseHandler(finished); },
                    [this] { UpdateAdButtons(); }};
    // What the advertisement on screen is for: a new set, or else a swap of this row's mission.
    bool showAdsForGetNewDailySet = false;
    engine::Ref<UiMissionView> missionToChangeForAds;
    /// What the advertisement brought, for the screen to show: the new set, or the row's new mission.
    bool newSetDrawn = false;
    Mission swappedIn;
};

}  // namespace game
