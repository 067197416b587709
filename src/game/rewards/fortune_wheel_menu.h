#pragma once

#include <optional>

#include "game/shell/base_ui_menu.h"
#include "game/shop/ad_offer.h"
#include "game/state/inventory_item.h"

namespace engine {
class AudioSource;
class Label;
}  // namespace engine

namespace game {

class PrizeWheel;
struct Lootbox;
enum class ItemKind;

/// One spin of the wheel for each advertisement; a player's very first is free. A sector's name says what it pays.
/// The menus' busy flag is up from the tap until the prize is shown.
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
    /// The free spin.
    void Spin();
    /// Uses up a spin: draws its sector and pays it.
    void PaySpin();
    /// Turns the wheel to the sector that is paid.
    void Turn();
    void SetSpinning(bool spinning);
    void PlayRotationSoundWithDelay();
    void OnFinishSpinning(int index);

    void Pay(const std::string& sector);
    void PayCurrency(int coins, int rubies);
    void PayItem(ItemKind kind);
    void PayLootbox(const Lootbox& box);
    void ShowPrize();

    engine::Ref<PrizeWheel> wheel;
    engine::Ref<engine::Object> adBoxSector, regularBoxSector, gadgetSector;
    engine::Ref<engine::Animator> spinBtnContentAnimator;
    engine::Ref<engine::AudioSource> rotationClickSound;
    engine::Ref<engine::Label> spinBtnText;

    AdOffer adOffer{[this] { PaySpin(); }, [this](bool finished) { RealAdsCloseHandler(finished); },
                    [this] { UpdateSpinButton(); }};
    /// What the spin under way has paid, for the wheel to stop on and the reward screen or the harbor to show.
    struct Prize {
        int sector = 0;
        enum class Box { None, InSlot, OpenedNow };
        int coins = 0, rubies = 0;
        std::optional<InventoryItem> item;
        Box box = Box::None;
    } prize;
};

}  // namespace game
