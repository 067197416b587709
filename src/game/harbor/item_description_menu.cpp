/*
 * Fills a full-size page about one item and gives the top bar back when the page closes.
 * UpdateView builds the quality, type and rarity lines from localized pieces and leaves the
 * picture to the item view. Hide restores the bar, and the picture is cleared later, on
 * deactivation.
 */
#include "game/harbor/item_description_menu.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/rewards/item_picture.h"
#include "game/rewards/item_view.h"
#include "game/shell/esc_handler.h"
#include "game/shell/icon_tags.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/inventory_script.h"

namespace game {
namespace {

using engine::Localize;

// Tier 0 shows one star. The count grows with the tier and starts again at one at each multiple of
// kTiersPerQuality, where the remainder is zero.
std::string QualityText(int tier) {
    std::string text = Localize("DescriptionPanel_quality") + ": ";
    for (int star = 0; star <= tier % kTiersPerQuality; ++star)
        text += IconTag(Icon::QualityStar, InventoryScript::GetItemQuality(tier));
    return text;
}

// The value's key extends the fact's key: "type" and "hull" look up "DescriptionPanel_type" and
// "DescriptionPanel_type_hull".
std::string FactText(std::string_view fact, std::string_view value) {
    const std::string key = fmt::format("DescriptionPanel_{}", fact);
    return Localize(key) + ": <#797979>" + Localize(fmt::format("{}_{}", key, value));
}

// These words are the ends of localization keys, so a new kind needs a text of its own.
std::string_view KindOf(const InventoryItem& item) {
    if (item.IsHull()) return "hull";
    return item.IsGadget() ? "gadget" : "cat";
}

}  // namespace

ENGINE_COMPONENT(ItemDescriptionMenu);

void ItemDescriptionMenu::Describe(engine::Type<ItemDescriptionMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("view", &ItemDescriptionMenu::view);
    type.Field("itemQualityText", &ItemDescriptionMenu::itemQualityText);
    type.Field("itemTypeText", &ItemDescriptionMenu::itemTypeText);
    type.Field("itemRarityText", &ItemDescriptionMenu::itemRarityText);
    type.Field("itemDescText", &ItemDescriptionMenu::itemDescText);
}

void ItemDescriptionMenu::UpdateView(const InventoryItem& item) {
    itemDescText->SetKey("item_description_" + item.GetName());
    itemQualityText->SetText(QualityText(item.tier));
    itemTypeText->SetText(FactText("type", KindOf(item)));
    itemRarityText->SetText(FactText("rarity", item.IsRare() ? "epic" : "common"));
    view->Show(item);
}

void ItemDescriptionMenu::Hide() {
    // Hiding a closed menu must not touch the top bar, which may be set up for another screen.
    if (!visible) return;
    BaseUIMenu::Hide();
    UiTopPanel& bar = *escHandler->topPanel;
    bar.SetVisibility(true);
    bar.SetBackButtonVisibility(true);
    bar.SetAddCurrencyBtnVisibility(true);
}

void ItemDescriptionMenu::BeforeDeactivateSelf() { view->picture->Clear(); }

}  // namespace game
