/*
 * Runs a popup that offers one item of a preset tier in return for an advertisement. ItemDropTier
 * has to be set before Show, which draws it as stars and starts listening to the ad offer. The
 * offer calls back into GrantItem, which stores the item and prepares its card, and into
 * OnAdClosed, which closes the menu after a finished ad. finishedAds carries the outcome to
 * BeforeDeactivateSelf, which picks the next screen.
 */
#include "game/shop/get_item_for_ad_menu.h"

#include "engine/animation/animator.h"
#include "game/harbor/customization_handler.h"
#include "game/modes/map_scene_manager.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/item_roll.h"
#include "game/rewards/tier_stars.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/state/inventory_script.h"

namespace game {

ENGINE_COMPONENT(GetItemForAdMenu);

void GetItemForAdMenu::Describe(engine::Type<GetItemForAdMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("adsBtnContentAnimator", &GetItemForAdMenu::adsBtnContentAnimator);
    type.Field("itemTierIcons", &GetItemForAdMenu::itemTierIcons);
    type.Method("AdBtnClicked", &GetItemForAdMenu::AdBtnClicked);
}

void GetItemForAdMenu::Show(bool goingBack) {
    adOffer.Listen();
    // Listening is renewed even when the menu is already open; the stars and finishedAds are then
    // left alone.
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    itemTierIcons->Show(ItemDropTier, 0);
    UpdateWatchButton();
    finishedAds = false;
}

void GetItemForAdMenu::Hide() {
    if (!visible) return;
    adOffer.StopListening();
    BaseUIMenu::Hide();
}

void GetItemForAdMenu::BeforeDeactivateSelf() {
    // While this is true the startup screens are still running, so one of the branches below must
    // pass the chain on, or it would stop here.
    const bool chainRuns = !EscHandlerMainMenu::RequiredStuffShown;
    if (finishedAds) {
        DropPreviewMenu::InHarborStartupSequence = chainRuns;
        escHandler->dropMenu->Show(false);
    } else if (chainRuns) {
        MainMenu()->MapSceneMngr->ShowStuffAfterGameplay();
    }
}

void GetItemForAdMenu::AdBtnClicked() {
    if (visible && !CustomizationHandler::inFuseProcess) adOffer.Watch(AdPlacement::kExtraItem);
}

void GetItemForAdMenu::UpdateWatchButton() { AdOffer::ShowReadiness(*adsBtnContentAnimator); }

void GetItemForAdMenu::GrantItem() {
    const InventoryItem item = RollItem(RollItemKind(GadgetsDrop()), ItemDropTier, false);
    InventoryScript::AddToInventory(item);
    escHandler->dropMenu->AddCard(item);
    finishedAds = true;
}

void GetItemForAdMenu::OnAdClosed(bool finished) {
    UpdateWatchButton();
    // An ad that was broken off leaves the menu open for another try.
    if (finished) Hide();
}

}  // namespace game
