#pragma once

#include <vector>

#include "game/shell/base_ui_menu.h"

namespace engine {
class Collider;
class Fade;
class Label;
}  // namespace engine

namespace game {

/// The shipyard's frame: the dock, the drop zones and the lesson on the damage matrix. `CustomizationHandler` fills it.
class CustomizationScreen : public BaseUIMenu {
public:
    static void Describe(engine::Type<CustomizationScreen>& type);

    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override;

    /// A zone takes drops only while its tooltip shows.
    void ShowFuseTooltip(int price, bool levelsUp);
    void ShowSellTooltip(int price);
    void HideTooltips();
    /// Darkens the dock behind a dragged item.
    void SetBlackoutVisibility(bool shown, bool scaleShipContainer);
    void PlayLvlUpProgressBlink();

    void StartExitFromShipyardTutor();
    void ProceedDmgMatrixTutor();
    void NextEnemyPreview();

    /// The player is being sent to the back button.
    inline static bool inExitShipyardTutorial = false;
    inline static bool inDmgMatirxTutor = false;

    engine::Ref<engine::Object> nextRegattaOpponentBtnRect;

private:
    void OnLateUpdate() override;

    void SetFuseTooltipVisibility(bool shown);
    void SetSellTooltipVisibility(bool shown);
    void Dock(float share);
    void PlaceShip();
    void StartDmgMatrixTutor();
    void EndDmgMatrixTutor();

    /// Where the ship is shown, and how large.
    engine::Ref<engine::Object> berth;
    /// Not drawn while the dock covers it.
    engine::Ref<engine::Fade> port;
    engine::Ref<engine::Collider> upgradeZoneCollider, sellZoneCollider;
    engine::Ref<engine::Label> fuseTooltipText, fusePriceTxt, sellPriceText;
    /// Air, water, submarine.
    std::vector<engine::Ref<engine::Object>> dmgMatrixRows;

    /// How far the ship has come from the harbor to the berth, 0 to 1.
    float docked = 0;
    /// The row that the lesson is at.
    int dmgMatirxTutorStage = -1;
};

}  // namespace game
