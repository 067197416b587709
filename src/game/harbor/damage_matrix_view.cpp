/*
 * Writes the three damage totals, each followed by its coloured gain or loss when a change is
 * previewed. Show compares the ship with itself, so the totals stand alone.
 */
#include "game/harbor/damage_matrix_view.h"

#include "engine/text/label.h"
#include "game/harbor/damage_matrix.h"

namespace game {

ENGINE_COMPONENT(DamageMatrixView);

void DamageMatrixView::Describe(engine::Type<DamageMatrixView>& type) {
    type.Field("totalAirDmg", &DamageMatrixView::totalAirDmg);
    type.Field("totalWaterDmg", &DamageMatrixView::totalWaterDmg);
    type.Field("totalSubmarineDmg", &DamageMatrixView::totalSubmarineDmg);
    type.Field("textColorGreenHex", &DamageMatrixView::textColorGreenHex);
    type.Field("textColorRedHex", &DamageMatrixView::textColorRedHex);
}

void DamageMatrixView::ShowChange(const ShipSetupData& ship, const ShipSetupData& after) {
    const DamageMatrix from = CalculateDamageMatrix(ship), to = CalculateDamageMatrix(after);
    totalAirDmg->SetText(TotalText(from.air, to.air));
    totalWaterDmg->SetText(TotalText(from.water, to.water));
    totalSubmarineDmg->SetText(TotalText(from.submarine, to.submarine));
}

std::string DamageMatrixView::TotalText(float now, float after) const {
    constexpr float kSmallestChange = 0.1f;
    const std::string total = GetFormattedDps(now), change = GetFormattedDps(after - now);
    // Below 0.1 a change would round to nothing or next to it at one decimal, so it is left out.
    if (std::abs(after - now) < kSmallestChange) return total;
    // A loss brings its own minus sign: from 120 to 90 the change is -30. Only a gain needs a sign
    // added, and nobr keeps the minus with its digits.
    return after > now ? fmt::format("{}{} +{}", total, textColorGreenHex, change)
                       : fmt::format("{}{} <nobr>{}</nobr>", total, textColorRedHex, change);
}

}  // namespace game
