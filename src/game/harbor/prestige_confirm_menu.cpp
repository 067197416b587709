/*
 * Runs the exchange of a last-league player's progress for one more prestige. Confirming empties
 * the inventory, resets the league and coins, then rolls a starter set and puts it into both the
 * inventory and the drop menu. The harbor and top bar are refreshed after that, and the menu steps
 * back. On closing, the league alone tells the map whether the player confirmed.
 */
#include "game/harbor/prestige_confirm_menu.h"

#include "engine/core/random.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/harbor/customization_handler.h"
#include "game/modes/map_ui_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

constexpr int kFirstLeague = 1;

bool InLastLeague() { return LocalData::AvatarLvl >= kMaxLeague; }

void GiveUpBelongings() {
    InventoryScript::hullsInventory = {};
    InventoryScript::catsInventory = {};
    InventoryScript::SaveInventory();
    InventoryScript::lootboxesInventory = {};
    // An index kept from before would point into the list that was just emptied.
    InventoryScript::mustShowLootboxOpenByIdx = -1;
    InventoryScript::SaveLootboxes();
}

void ReturnToFirstLeague() {
    LocalData::MaxSlotsCount = 1;
    LocalData::AvatarLvl = kFirstLeague;
    PigHuntData::LoadLevelData(kFirstLeague);
    // Read after LoadLevelData, so that the coins come from the first league's data.
    LocalData::Coins = engine::ToInt(PigHuntData::PiastresAmount);
    BackendCommunicationHandler::CleanPrevLeague();
    BackendCommunicationHandler::instance->LoadLeagueHighscores();
}

/// Two of the three hulls, the first of them fitted, and the three specialist cats.
std::vector<InventoryItem> RollStarterSet() {
    constexpr int kTier = 1;
    std::vector<int> hulls{ItemId::kSubmarine, ItemId::kBoat, ItemId::kAirship};
    // One hull is struck out at random and the order stays: without the submarine, the boat comes
    // first and is the one fitted.
    hulls.erase(hulls.begin() + engine::Random().Range(0, static_cast<int>(hulls.size())));

    std::vector<InventoryItem> items;
    for (const int id : hulls) items.push_back(InventoryScript::DropHull(kTier, id, InventoryScript::kAny, true));
    for (const int id : {ItemId::kTorpedo, ItemId::kSniper, ItemId::kHarpoon})
        items.push_back(InventoryScript::DropCat(kTier, id, true));
    // ShipHullIdx looks for this mark, so it is set before the items go to the inventory.
    items.front().hullData.selected = true;
    return items;
}

}  // namespace

ENGINE_COMPONENT(PrestigeConfirmMenu);

void PrestigeConfirmMenu::Describe(engine::Type<PrestigeConfirmMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("titleText", &PrestigeConfirmMenu::titleText);
    type.Method("OnConfirmPressed", &PrestigeConfirmMenu::OnConfirmPressed);
}

void PrestigeConfirmMenu::Show(bool goingBack) {
    if (visible || !InLastLeague()) return;
    BaseUIMenu::Show(goingBack);
    // Names the prestige to be gained: a player at 0 sees 1.
    titleText->SetText(engine::Localize("Prestige_Title") + std::to_string(LocalData::Prestige + 1));
}

void PrestigeConfirmMenu::OnConfirmPressed() {
    // The first confirmation lowers the league, so a second press stops here and cannot wipe the
    // new set.
    if (!InLastLeague()) return;
    // Must come before the starter set is added, or the set would be given up too.
    GiveUpBelongings();
    ReturnToFirstLeague();
    LocalData::Prestige += 1;

    EscHandlerMainMenu& menus = *MainMenu();
    for (const InventoryItem& item : RollStarterSet()) {
        InventoryScript::AddToInventory(item);
        menus.dropMenu->AddCard(item);
    }
    menus.customizationHandler->OnPrestigeGained();
    menus.customizationHandler->UpdateShip(true);
    menus.topPanel->RefreshCurrency();
    menus.BackByStack();
}

void PrestigeConfirmMenu::BeforeDeactivateSelf() {
    // Confirming sets the league to kFirstLeague before the menu closes, so a higher league here
    // means that the player backed out.
    if (LocalData::AvatarLvl > kFirstLeague) return MainMenu()->GameMap->OnPrestigeDismissed();
    escHandler->topPanel->RefreshStrengthLabel();
    MainMenu()->GameMap->OnPrestigeConfirmed();
}

}  // namespace game
