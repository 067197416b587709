/*
 * Offers the player an item for watching an advertisement and checks when the prize is paid, when
 * the menu stays open and whether the opening chain of screens is marked as done. The offer
 * carries a fixed tier, so that prizes can be counted by tier across hulls and cats.
 */
#include "game/game_test.h"
#include "game/harbor/customization_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shop/get_item_for_ad_menu.h"
#include "game/state/inventory_script.h"

namespace game {
namespace {

class ExtraItem : public GameTest {
protected:
    static constexpr int kTier = 7;

    ExtraItem() { Play("include veteran\nuntil menu harbor"); }

    void Offer(bool inOpeningChain) {
        EscHandlerMainMenu::RequiredStuffShown = !inOpeningChain;
        Named("ExtraItem").Get<GetItemForAdMenu>()->ItemDropTier = kTier;
        Play("open menu extra_item\nwait 4");
    }

    static int Prizes() {
        const auto isPrize = [](const InventoryItem& item) { return item.tier == kTier; };
        return static_cast<int>(std::ranges::count_if(InventoryScript::hullsInventory.itemsList, isPrize) +
                                std::ranges::count_if(InventoryScript::catsInventory.itemsList, isPrize));
    }
};

TEST_F(ExtraItem, PaysOnceForAWatchedAdvertisementAndNothingForOneClosedEarly) {
    // The number of earlier rounds is also the number of prizes already held, and the second round
    // runs within the opening chain.
    for (const int earlier : {0, 1}) {
        Offer(earlier == 1);
        Play("tap WatchForItem\nuntil menu ad\nback\nwait 4\nexpect menu extra_item on");
        EXPECT_EQ(Prizes(), earlier);
        EXPECT_FALSE(CustomizationHandler::inFuseProcess);

        Play("tap WatchForItem\nuntil menu rewards\ntake rewards\nuntil menu harbor\nexpect menu extra_item off");
        EXPECT_EQ(Prizes(), earlier + 1);
        EXPECT_FALSE(CustomizationHandler::inFuseProcess);
        // The second round starts with this flag off, so there it proves that taking the prize
        // turns it on.
        EXPECT_TRUE(EscHandlerMainMenu::RequiredStuffShown);
    }
}

TEST_F(ExtraItem, DecliningLetsTheOpeningChainGoOn) {
    Offer(true);
    Play("tap ExtraItem/SafeArea/Panel/Close\nuntil menu harbor");
    EXPECT_EQ(Prizes(), 0);
    EXPECT_TRUE(EscHandlerMainMenu::RequiredStuffShown);
}

}  // namespace
}  // namespace game
