#pragma once

#include "game/shell/base_ui_menu.h"
#include "game/shop/ad_offer.h"

namespace engine {
class Label;
}

namespace game {

class LootboxView;
struct Lootbox;

/// The details of one harbor slot: start its box's timer, raise its level, or hurry it along. What is tried while the
/// server's time is unknown is carried out once it is known, provided that the screen is still open.
/// The labels of a running timer are kept up by the box's `LootboxHarborChest`.
class LootboxInfoMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<LootboxInfoMenu>& type);

    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override;

    /// The tutorial's last step, which follows its dialog.
    void ShowSpeedupTutorial();

    /// An advertisement's minutes have come off the box, and its timer is yet to run them off on screen. Until then the
    /// chests leave the timer, and the box, alone.
    inline static bool TimerDecreaseSequenceInProgress = false;
    /// The box has been granted, and the screen on which it opens is to follow.
    inline static bool ShowOpenLootboxAfterHide = false;
    int lootboxIdx = -1;

private:
    Lootbox& Box() const;
    void UpdateView();
    bool SpeedupsOffered() const;
    void UpdateSpeedupButtons();
    /// A newly loaded advertisement leaves the ruby button as it is.
    void UpdateAdButton();
    void UpdateSpeedupButtonsAfterAd();
    void ShowPrices();

    void RetryTimeSync();
    void TimeSyncComplete();
    /// Without the server's time it notes the attempt and gives false.
    bool HasServerTime(bool& attempted);
    /// A player who has too few is shown the shop.
    bool SpendRubies(int price, const std::string& category, const std::string& item);

    void StartOpenProcess();
    void SpeedupForRuby();
    void SpeedupForAds();
    void TakeOffAdsMinutes();
    void RealAdsCloseHandler(bool finished);
    /// Once the advertisement is over and the server's time is known.
    void ShowSkipIfDue();
    engine::Routine SkipTime();
    void UpgradeLootbox();
    engine::Routine ShowUpgradeUpSequence();
    void EndSequence();

    void CompletelyShown();
    void ShowSpeedupDialog();

    engine::Ref<engine::Button> speedupForAdsBtn, speedupForRubyBtn, upgradeBtn;
    engine::Ref<engine::Label> timeToOpen, openingTimer, title, openBoxWhileOtherInProgressPrice, upgradePrice;
    engine::Ref<engine::Object> startOpenBtnRect, upgradeEffect;
    engine::Ref<LootboxView> lootboxView;
    engine::Ref<engine::Animator> adsBtnContentAnimator;

    AdOffer adOffer{[this] { TakeOffAdsMinutes(); }, [this](bool finished) { RealAdsCloseHandler(finished); },
                    [this] { UpdateAdButton(); }};
    /// An advertisement was watched, and the minutes that came off are still to be shown.
    bool adsWasFinished = false;
    /// How many came off: the half hour, or less where the box had less to go.
    int secondsSkipped = 0;
    bool tryedToStartOpen = false, tryedToSpeedupForRuby = false;
    bool inUpgradeSequence = false;
    /// The skip or the upgrade, while it plays.
    engine::RoutineHandle sequence;
};

}  // namespace game
