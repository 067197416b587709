/*
 * Passes one item to whichever display pieces a screen has connected. Each piece does its own
 * drawing, and this component adds only the colour of the title panel.
 */
#include "game/rewards/item_view.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/rewards/item_picture.h"
#include "game/rewards/item_stat_block.h"
#include "game/rewards/item_texts.h"
#include "game/rewards/rare_item_badge.h"
#include "game/rewards/tier_stars.h"
#include "game/state/inventory_item.h"

namespace game {

ENGINE_COMPONENT(ItemView);

void ItemView::Describe(engine::Type<ItemView>& type) {
    type.Field("itemName", &ItemView::itemName);
    type.Field("itemLvl", &ItemView::itemLvl);
    type.Field("picture", &ItemView::picture);
    type.Field("stats", &ItemView::stats);
    type.Field("stars", &ItemView::stars);
    type.Field("rareItemIndicator", &ItemView::rareItemIndicator);
    type.Field("titleBgPanel", &ItemView::titleBgPanel);
    type.Field("normalColor", &ItemView::normalColor);
    type.Field("rareColor", &ItemView::rareColor);
}

void ItemView::Show(const InventoryItem& item, int lvlUps) {
    // Each reference may be left unset in the scene, so each is checked on its own and a missing
    // piece does not keep the others from being drawn.
    if (itemName) itemName->SetText(ItemNameText(item));
    if (itemLvl) itemLvl->SetText(ItemLevelText(item.lvl));
    if (picture) picture->Show(item);
    if (stats) stats->Show(item);
    if (stars) stars->Show(item.tier, lvlUps);
    if (rareItemIndicator) rareItemIndicator->Show(item);
    // Both colours are assigned, so that a view used again after a rare item returns to the normal
    // one.
    if (titleBgPanel) titleBgPanel->color = item.IsRare() ? rareColor : normalColor;
}

}  // namespace game
