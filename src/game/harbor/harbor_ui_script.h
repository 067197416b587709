#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "game/shell/base_ui_menu.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class FortuneWheelFloatingBtn;
class LootboxHarborChest;
class MissionsFloatButton;
class SpriteButton;
class WatchAdsForLootboxFloatingBtn;

/// The home screen, at the root of the back stack. Most tutorials begin when it is shown.
/// Its object stays active while it is hidden, because the chests go on counting and the chain of screens presents
/// them.
class HarborUIScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<HarborUIScript>& type);

    void Show(bool goingBack) override;
    void Hide() override;

    /// Redraws the chests. They show only with the harbor, unless `forceVisible`.
    void RefreshLootboxes(bool forceVisible);
    void ShowLootboxLvlUpSequence(int idx);

    /// Whether a special pack is on offer. Starts its hour if one is due.
    bool HasActiveSpecPack();
    void ShowStarterPackBtnIfAvailible();
    /// The first time, a dialog introduces the offer and opens it afterwards; it then gives false.
    bool OpenStarterPack();

    void HideStarterPackAndAdBoxButtons();
    void ShowFloatingButtons();
    /// The player has yet to draw a pension, or is in one of the first tutorials.
    static bool TooEarlyForFloatingButtons();

    /// The player has followed the tip on where to get items.
    void SetGetItemTutorCompleteIfActive();

    /// Slots whose box has just arrived and is still to be presented.
    inline static std::vector<int> newLootboxesIdxes;
    /// The next `Show` starts that tutorial.
    inline static bool shoudStartHullFuseTutor = false;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnFocus(bool focused) override;
    void OnTimeSynced();

    void ShowTexts();
    void ShowFightButtons();
    void ShowAllFloatingButtons();
    void OnAdvantureBtnClick();
    void OpenLeagueMap();
    void OpenShipyard();

    void OnStarterPackBtnClick();
    void RestartTimer();
    void UpdateTimers();

    /// One of the tutorials that lead a new player from the first fight to the first fuse.
    static bool InOpeningTutorial();
    static bool TutorialNeedsShow();
    static void StartGetItemTipIfDue();
    // These two give true if another screen has taken over.
    bool EnterShipyardForTutorial();
    bool ShowTutorialDialog();
    void PointAtTutorialTarget();
    void EndTutorialPointer();

    // Each of these comes once in a run of the game.
    inline static bool getItemTipShownInSession = false;
    inline static bool noPlaceForNewBoxShown = false;

    engine::Ref<engine::Animator> harborBgAnimator;
    engine::Ref<SpriteButton> openShipyardBtn;
    engine::Ref<engine::Label> aboveShipText;
    engine::Ref<engine::Object> aboveShipUI;
    std::vector<engine::Ref<LootboxHarborChest>> lootboxChestsSlots;

    // What tutorials point at. The places of buttons stand still while the buttons slide in.
    engine::Ref<engine::Object> leagueBtnTransform, advantureBtnTransform, openShopBtnTransform;
    engine::Ref<engine::Object> missionsPlace, wheelPlace, adBoxPlace;

    engine::Ref<engine::Label> starterPackTimer;
    engine::Ref<engine::Object> starterPackStuff;
    engine::Ref<engine::Label> RegattaBtnCurrentLeagueTxt, RegattaBtnRankTxt;
    std::vector<engine::Ref<engine::Image>> quickFightTokens;
    engine::Picture tokenEmpty, tokenFull;

    engine::Ref<WatchAdsForLootboxFloatingBtn> adBoxFloatingBtn;
    engine::Ref<FortuneWheelFloatingBtn> fortuneWheelBtn;
    engine::Ref<MissionsFloatButton> dailyMissionsBtn;

    bool subscribedToEvent = false;
    int secToStarterPackEnd = 0;  // 0 while nothing is on offer
};

}  // namespace game
