/*
 * Writes an item's numbers into labels and hides those its kind does not have. Show sets the plain
 * values, and ShowGain builds on it by adding the coloured difference to an upgraded copy behind
 * each value. Numbers with decimals are formatted for the current language.
 */
#include "game/rewards/item_stat_block.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/number_format.h"
#include "game/shell/icon_tags.h"
#include "game/state/inventory_item.h"

namespace game {
namespace {

constexpr int kDurationDecimals = 2;
// A difference up to this size is left out, so that a duration that hardly changes gets no gain
// text.
constexpr float kLeastDurationGain = 0.01f;  // seconds

int Damage(const InventoryItem& item) { return item.GetDmg() + item.GetExtraDmg(); }

std::string NamedIconTag(std::string_view name) { return fmt::format("<sprite=\"button_icons\" name=\"{}\">", name); }

std::string StatText(float value, int decimals, std::string_view unit) {
    return engine::DecimalText(value, decimals, engine::Localization::Language()) + std::string(unit);
}

/// A stat's icon and number share a parent, which goes when the item lacks that stat.
void ShowStat(engine::Label& label, bool has, const std::string& text) {
    label.Owner().Parent()->SetActive(has);
    label.SetText(text);
}

// Reads the markup rather than the plain text, so that tags already in the label survive. Each
// call adds to the last.
void Append(engine::Label& label, const std::string& text) { label.SetText(label.Markup() + text); }

}  // namespace

ENGINE_COMPONENT(ItemStatBlock);

void ItemStatBlock::Describe(engine::Type<ItemStatBlock>& type) {
    type.Field("hpIcon", &ItemStatBlock::hpIcon);
    type.Field("hpTxt", &ItemStatBlock::hpTxt);
    type.Field("hullSlotsCountTxt", &ItemStatBlock::hullSlotsCountTxt);
    type.Field("catDmgIcon", &ItemStatBlock::catDmgIcon);
    type.Field("catDmgTxt", &ItemStatBlock::catDmgTxt);
    type.Field("catCritChanceTxt", &ItemStatBlock::catCritChanceTxt);
    type.Field("gadgetDurationText", &ItemStatBlock::gadgetDurationText);
    type.Field("textColorGreenHex", &ItemStatBlock::textColorGreenHex);
    type.Field("textColorRedHex", &ItemStatBlock::textColorRedHex);
    type.Field("critDecimals", &ItemStatBlock::critDecimals);
}

void ItemStatBlock::Show(const InventoryItem& item) {
    const int type = item.GetItemType();
    hpIcon->SetText(item.IsHull() ? IconTag(Icon::HullHp, type) : NamedIconTag("heart"));
    // The icon's name uses the last digit of the type: a type of 23 would give "dmg_3_1". For
    // other kinds the old icon may stay, as it is hidden with its number.
    if (item.IsCat()) catDmgIcon->SetText(NamedIconTag(fmt::format("dmg_{}_1", type % 10)));

    // Each label is written anew, which also removes a gain that ShowGain added before.
    ShowStat(*hpTxt, true, std::to_string(item.GetHP()));
    ShowStat(*hullSlotsCountTxt, item.IsHull(), std::to_string(item.GetActiveSlotsCount()));
    ShowStat(*catDmgTxt, item.IsCat(), std::to_string(Damage(item)));
    ShowStat(*catCritChanceTxt, item.IsCat(), StatText(item.GetCritChance(), critDecimals, "%"));
    ShowStat(*gadgetDurationText, type == ItemType::kBandolier,
             StatText(item.GetGadgetActivationDuration(), kDurationDecimals, engine::Localize("Time_seconds")));
}

void ItemStatBlock::ShowGain(const InventoryItem& item, const InventoryItem& after) {
    constexpr int kCritGainDecimals = 2;
    // Has to come first: it resets the labels, where appending alone would pile up gains from
    // earlier calls.
    Show(item);
    // HP going from 120 to 135 appends the green opening and " +15".
    Append(*hpTxt, GainText(static_cast<float>(after.GetHP() - item.GetHP()), 0));
    // Appended for each kind of item, as Show has already hidden the labels that do not apply.
    Append(*catDmgTxt, GainText(static_cast<float>(Damage(after) - Damage(item)), 0));
    // The gain has its own number of decimals, so `critDecimals` changes only the base value.
    Append(*catCritChanceTxt, GainText(after.GetCritChance() - item.GetCritChance(), kCritGainDecimals, "%"));
    const float longer = after.GetGadgetActivationDuration() - item.GetGadgetActivationDuration();
    if (std::abs(longer) > kLeastDurationGain)
        Append(*gadgetDurationText, GainText(longer, kDurationDecimals, engine::Localize("Time_seconds")));
}

std::string ItemStatBlock::GainText(float gain, int decimals, std::string_view unit) const {
    // The sign is written by hand and the number made positive, so a change of -5 reads " -5" in
    // red. No change counts as a gain and reads " +0". The colour is not closed, so it holds to
    // the end of the label.
    return (gain < 0 ? textColorRedHex + " -" : textColorGreenHex + " +") + StatText(std::abs(gain), decimals, unit);
}

}  // namespace game
