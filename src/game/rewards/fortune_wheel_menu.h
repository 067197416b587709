#pragma once

#include "game/shell/base_ui_menu.h"
#include "game/shop/ad_offer.h"

namespace engine {
class AudioSource;
class Label;
}  // namespace engine

namespace game {

class PrizeWheel;
struct Lootbox;
enum class ItemKind;

/// One spin of the wheel for each advertisement; a player's very first is free. A sector's name says what it pays.
/// The menus' busy flag is up from the tap until the prize is granted.
class FortuneWheelMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<FortuneWheelMenu>& type);

    void Init() override;
    void Show(bool goingBack) override;
    void Hide() override;

private:
    void RebuildWheel();
    void UpdateSpinButton();
    void ShowAdBtnPressed();
    void RealAdsCloseHandler(bool finished);
    void Spin();
    void SetSpinning(bool spinning);
    void PlayRotationSoundWithDelay();
    void OnFinishSpinning(int index);

    void GrantReward();
    void GrantCurrency(int coins, int rubies);
    void GrantItem(ItemKind kind);
    void GrantLootbox(const Lootbox& box);

    engine::Ref<PrizeWheel> wheel;
    engine::Ref<engine::Object> adBoxSector, regularBoxSector, gadgetSector;
    engine::Ref<engine::Animator> spinBtnContentAnimator;
    engine::Ref<engine::AudioSource> rotationClickSound;
    engine::Ref<engine::Label> spinBtnText;

    AdOffer adOffer{[this](bool finished) { RealAdsCloseHandler(finished); }, [this] { UpdateSpinButton(); }};
    /// The name of the sector that the wheel last stopped on.
    std::string prize;
};

}  // namespace game
