#pragma once

#include "game/shell/base_ui_menu.h"
#include "game/shop/ad_offer.h"

namespace game {

class TierStars;

/// Follows the rewards of a harbor lootbox, and offers one more item for an advertisement.
class GetItemForAdMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<GetItemForAdMenu>& type);

    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override;
    void AdBtnClicked();

    /// Drawn when the box is opened. What kind of item it is stays open until it has been earned.
    int ItemDropTier = 0;

private:
    void UpdateWatchButton();
    void GrantItem();
    void OnAdClosed(bool finished);

    engine::Ref<engine::Animator> adsBtnContentAnimator;
    engine::Ref<TierStars> itemTierIcons;
    /// The item has been granted, and waits on the reward screen.
    bool finishedAds = false;
    AdOffer adOffer{[this] { GrantItem(); }, [this](bool finished) { OnAdClosed(finished); },
                    [this] { UpdateWatchButton(); }};
};

}  // namespace game
