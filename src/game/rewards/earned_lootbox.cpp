/*
 * Builds the lootboxes a player earns and finds a place for them. Both makers go through one
 * helper, which fixes the league, the coins and the opening time when the box is made. Stowing
 * writes the box into the shared lootbox inventory, notes its slot for the harbor and saves; a box
 * that finds no slot is handed to the opening menu instead.
 */
#include "game/rewards/earned_lootbox.h"

#include "engine/core/random.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

Lootbox MakeLootbox(std::string name, int image, int items, float shareOfHuntCoins) {
    return {.randItemsCount = items,
            .secToOpen = TimeSpan::Minutes(Constants::LootboxOpenMinForBoxLvl.front()).WholeSeconds(),
            .name = std::move(name),
            .piastres = ShareOfHuntCoins(shareOfHuntCoins),
            .imgIdx = image,
            .leagueNum = LocalData::AvatarLvl};
}

}  // namespace

int ShareOfHuntCoins(float share) {
    // PiastresAmount is read from the level data, so the data of the player's current league has
    // to be loaded first.
    PigHuntData::LoadLevelData(LocalData::AvatarLvl);
    return engine::ToInt(PigHuntData::PiastresAmount * share);
}

Lootbox MakeAdsLootbox() {
    return MakeLootbox("container_ads", LootboxImage::kAdvertisement, Constants::AdsContainerItemsCount,
                       Constants::AdsLootboxCoinsMult);
}

Lootbox MakeRegularLootbox() {
    const int league = LocalData::AvatarLvl;
    // The upper end is raised by one because Range leaves it out, so the league's maximum can be
    // rolled too.
    const int items = engine::Random().Range(ForLeague(Constants::ItemsMinDropPerLeague, league),
                                             ForLeague(Constants::ItemsMaxDropPerLeague, league) + 1);
    return MakeLootbox("container", LootboxImage::kRegular, items, Constants::AdvantureLootboxCoinsMult);
}

bool StowLootbox(const Lootbox& box) {
    const int slot = InventoryScript::lootboxesInventory.GetEmptySlotIdx();
    if (slot < 0) return false;
    // The chest of this slot looks its index up in this list and then plays the entrance.
    HarborUIScript::newLootboxesIdxes.push_back(slot);
    InventoryScript::lootboxesInventory.lootboxesList.at(slot) = box;
    InventoryScript::SaveLootboxes();
    return true;
}

bool KeepLootbox(const Lootbox& box, EscHandlerMainMenu& menus) {
    if (StowLootbox(box)) return true;
    menus.TapOnOpenedLootboxMenu->SetLootbox(box, OpenLootboxMenuScript::kNoSlot, false, false);
    return false;
}

}  // namespace game
