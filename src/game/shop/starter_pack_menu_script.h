#pragma once

#include <vector>

#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
}

namespace game {

class ItemView;

/// Presents the pack that the harbor has put on offer, and closes when its time is up.
class StarterPackMenuScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<StarterPackMenuScript>& type);

    /// Does nothing while no pack is on offer.
    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override;

private:
    void OnFocus(bool focused) override;

    void ShowGoods();
    void ShowPrices();
    void BuyStarterPack();
    void RestartCountdown();
    void UpdateStarterPackTimer();

    engine::Ref<engine::Label> title, starterPackTimer, starterPackPrice, starterPackDiscount, saving, currencies;
    /// One of each for every item of a pack.
    std::vector<engine::Ref<ItemView>> packsStuff;
    std::vector<engine::Ref<engine::Object>> rareMarks;

    int pack = 0;
    int secToStarterPackEnd = 0;
};

}  // namespace game
