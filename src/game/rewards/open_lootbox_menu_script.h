#pragma once

#include "game/shell/base_ui_menu.h"
#include "game/state/lootbox.h"

namespace game {

class LootboxView;

/// Every box is opened here: `SetLootbox` grants it, then the screen shows it until a tap leads on to the rewards.
class OpenLootboxMenuScript : public BaseUIMenu {
public:
    /// As `idxInStack`: the box never stood in the harbor.
    static constexpr int kNoSlot = -1;

    static void Describe(engine::Type<OpenLootboxMenuScript>& type);

    /// Grants and saves all that the box holds, empties its slot and queues the reward screen. It shows nothing.
    /// The flags say where the reward screen leads: back to the main menu's chain, or to the league's end.
    void SetLootbox(Lootbox box, int idxInStack, bool sceneSturtupSequence, bool lvlUpSequence);

    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override;
    void OpenLootbox();

private:
    bool ExtraItemFollows() const;
    void GrantBoxContainment();
    void GrantItems();
    void GrantCurrencies();
    void ReportOpening() const;

    engine::Ref<LootboxView> lootboxView;
    int lootboxIdx = kNoSlot;
    Lootbox mLootbox;
};

}  // namespace game
