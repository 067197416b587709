/*
 * Grants a box's contents as soon as it is set, and only then lets the player see it opened.
 * SetLootbox() credits items and currencies, fills the reward screen and empties the harbor slot;
 * OpenLootbox() merely plays the sound and closes the menu, after which BeforeDeactivateSelf()
 * brings up the rewards. The index of the slot decides whether the harbor is touched and an extra
 * item may follow.
 */
#include "game/rewards/open_lootbox_menu_script.h"

#include "game/harbor/harbor_ui_script.h"
#include "game/online/analytics_events_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/item_roll.h"
#include "game/rewards/lootbox_view.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shop/get_item_for_ad_menu.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Analytics = AnalyticsEventsHandler;

bool MayDouble(const Lootbox& box) {
    return box.imgIdx < LootboxImage::kFirstShop || box.imgIdx == LootboxImage::kPension;
}

}  // namespace

ENGINE_COMPONENT(OpenLootboxMenuScript);

void OpenLootboxMenuScript::Describe(engine::Type<OpenLootboxMenuScript>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("lootboxView", &OpenLootboxMenuScript::lootboxView);
    type.Method("OpenLootbox", &OpenLootboxMenuScript::OpenLootbox);
}

void OpenLootboxMenuScript::SetLootbox(Lootbox box, int idxInStack, bool sceneSturtupSequence, bool lvlUpSequence) {
    DropPreviewMenu::InLvlUpSequence = lvlUpSequence;
    DropPreviewMenu::InHarborStartupSequence = sceneSturtupSequence;
    // The view takes the box before the move below, which leaves the parameter without its
    // contents. Both members have to be set before GrantBoxContainment(), which reads them.
    lootboxView->Show(box);
    mLootbox = std::move(box);
    lootboxIdx = idxInStack;
    GrantBoxContainment();
}

// Asked twice: while granting, to prepare the tier of the extra item, and on closing, to announce
// the offer.
bool OpenLootboxMenuScript::ExtraItemFollows() const { return lootboxIdx >= 0 && LocalData::ShowItemInstallTutor < 0; }

void OpenLootboxMenuScript::GrantBoxContainment() {
    if (ExtraItemFollows()) MainMenu()->GetItemForAd->ItemDropTier = std::min(kMaxTier, RollTier(mLootbox.leagueNum));
    GrantItems();
    GrantCurrencies();
    if (lootboxIdx >= 0) {
        // The slot gets the default box instead of being erased, so the indices of the other slots
        // stay valid. An index beyond the list throws.
        InventoryScript::lootboxesInventory.lootboxesList.at(lootboxIdx) = Lootbox::DefaultValue();
        InventoryScript::SaveLootboxes();
    }
    if (EscHandlerMainMenu::InOpenLootboxTutorial) LocalData::OpenBoxTutorComplete = true;
    ReportOpening();
}

void OpenLootboxMenuScript::GrantItems() {
    std::vector<RolledItem> prizes = RollLootboxItems(mLootbox, GadgetsDrop());
    for (const InventoryItem& fixed : mLootbox.items) prizes.push_back({fixed});
    // Each prize goes to both the inventory and the reward screen, so the cards match what was
    // granted.
    for (const auto& [item, lvlUpBox] : prizes) {
        InventoryScript::AddToInventory(item);
        escHandler->dropMenu->AddCard(item, lvlUpBox);
    }
}

void OpenLootboxMenuScript::GrantCurrencies() {
    const Lootbox& box = mLootbox;
    // One positive amount is enough to go on: 0, 0, 5 and 0 have a maximum of 5. With none, the
    // reward screen gets no currency drop.
    if (std::max({box.piastres, box.ruby, box.mana, box.battery}) <= 0) return;
    escHandler->dropMenu->SetCurrencyDrop(box.piastres, box.ruby, box.mana, box.battery, MayDouble(box), true);

    const std::string source = box.secToOpen > 0 ? "Lootbox" : "Shop";
    // Skipping zero amounts also keeps empty receipts out of the analytics. Batteries are credited
    // separately, without an event.
    const auto credit = [&](auto& balance, int amount, const std::string& name) {
        if (amount <= 0) return;
        balance += amount;
        Analytics::TrackCurrencyReceive(name, amount, source, source);
    };
    credit(LocalData::Coins, box.piastres, "Piastre");
    credit(LocalData::Rubies, box.ruby, "Ruby");
    credit(LocalData::Mana, box.mana, "Mana");
    if (box.battery > 0) LocalData::Batteries += box.battery;
    // The doubled part follows what the box itself holds, as the reward screen presents it.
    if (MayDouble(box)) DropPreviewMenu::GrantDoubling(box.piastres, box.ruby);
}

void OpenLootboxMenuScript::ReportOpening() const {
    // Relies on the tutorial flag still being set, as OpenLootbox() clears it later. A box without
    // a slot reports nothing outside the tutorial.
    if (EscHandlerMainMenu::InOpenLootboxTutorial) {
        Analytics::DesignEventGA("Progress:Open_Lootbox_Tutor:LootboxTutorComplete");
        Analytics::DesignEvent("Tutorials", "LootboxOpen", "LootboxOpenComplete", true, true);
    } else if (lootboxIdx >= 0) {
        Analytics::DesignEvent("NonMotivated", "LootboxOpen", "LootboxOpen", true, true);
        if (LocalData::FirstNonMotivLootboxOpen.RaiseOnce())
            Analytics::DesignEvent("NonMotivated", "LootboxOpen", "LootboxFirstOpen", LocalData::AvatarLvl, true, true);
    }
}

void OpenLootboxMenuScript::Show(bool goingBack) {
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    SetAnimatorBool("pulse", true);
}

void OpenLootboxMenuScript::Hide() {
    if (!visible) return;
    SetAnimatorBool("pulse", false);
    BaseUIMenu::Hide();
}

void OpenLootboxMenuScript::OpenLootbox() {
    if (!visible) return;
    Singletons::Get<SfxManager>()->PlayLootboxOpenSound();
    if (std::exchange(EscHandlerMainMenu::InOpenLootboxTutorial, false)) EscHandlerMainMenu::RequiredStuffShown = false;
    // The slot was emptied back in SetLootbox(); the harbor shows it only from here on.
    if (lootboxIdx >= 0) MainMenu()->HarborUi->RefreshLootboxes(false);
    Hide();
}

void OpenLootboxMenuScript::BeforeDeactivateSelf() {
    // Set before the reward screen is shown, so that the offer is already known to it.
    if (ExtraItemFollows()) DropPreviewMenu::OfferAddItemForAd = true;
    escHandler->dropMenu->ShowAtOnce();
}

}  // namespace game
