/*
 * Shows an item's picture, stats, level and fuse bar, and previews what added points would do.
 * Show, ShowNumbers and short previews end in ShowProgress, which sets the level text and both
 * bars together. A preview that gains a level sets them itself, and the next ShowNumbers undoes
 * it.
 */
#include "game/harbor/item_info_panel.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/harbor/item_trade.h"
#include "game/rewards/item_picture.h"
#include "game/rewards/item_stat_block.h"
#include "game/rewards/item_texts.h"
#include "game/rewards/item_view.h"
#include "game/state/inventory_item.h"

namespace game {

ENGINE_COMPONENT(ItemInfoPanel);

void ItemInfoPanel::Describe(engine::Type<ItemInfoPanel>& type) {
    type.Field("view", &ItemInfoPanel::view);
    type.Field("currentFuzeProgress", &ItemInfoPanel::currentFuzeProgress);
    type.Field("addFuzeProgress", &ItemInfoPanel::addFuzeProgress);
    type.Field("itemInfoBtnRect", &ItemInfoPanel::itemInfoBtnRect);
}

void ItemInfoPanel::Show(const InventoryItem& item) {
    view->Show(item);
    ShowProgress(item, 0);
}

void ItemInfoPanel::ShowNumbers(const InventoryItem& item) {
    view->stats->Show(item);
    ShowProgress(item, 0);
}

void ItemInfoPanel::PreviewFuse(const InventoryItem& item, int points) {
    const InventoryItem after = WithFusePoints(item, points);
    if (after.lvl == item.lvl) return ShowProgress(item, points);

    // The item's present progress has no place on the new level's bar, so only the added bar is
    // filled.
    currentFuzeProgress->fill = 0;
    // Points that exactly complete a level leave 0 over, which would look like an empty bar, so it
    // is shown full.
    addFuzeProgress->fill = after.fuzePoints == 0 ? 1 : FuseProgress(after);
    view->stats->ShowGain(item, after);
    const std::string& green = view->stats->textColorGreenHex;
    // Going from level 3 to 5 shows the text of level 3 and a green +2, but reaching the top level
    // shows that level's own text.
    view->itemLvl->SetText(after.lvl == kMaxItemLevel
                               ? green + ItemLevelText(after.lvl)
                               : fmt::format("{}{} +{}", ItemLevelText(item.lvl), green, after.lvl - item.lvl));
}

void ItemInfoPanel::ShowProgress(const InventoryItem& item, int pointsToAdd) {
    view->itemLvl->SetText(ItemLevelText(item.lvl));
    currentFuzeProgress->fill = FuseProgress(item);
    // Both bars start from zero: with 30 of 100 points and 20 to add, they stand at 0.3 and 0.5.
    addFuzeProgress->fill = pointsToAdd > 0 ? FuseProgress(item, pointsToAdd) : 0;
}

void ItemInfoPanel::ShowLevelReached(int lvl) {
    view->itemLvl->SetText(ItemLevelText(lvl));
    currentFuzeProgress->fill = 1;
}

const engine::Object& ItemInfoPanel::ItemImage() const { return view->picture->Owner(); }

}  // namespace game
