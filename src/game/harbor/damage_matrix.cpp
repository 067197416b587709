/*
 * Works out the average damage per second of a ship against each kind of hull, and shortens such
 * figures for display. The captain and each cat add their own rate, and slots without a cat add
 * nothing.
 */
#include "game/harbor/damage_matrix.h"

#include "engine/text/localization.h"
#include "engine/text/number_format.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/ship_setup_data.h"

namespace game {
namespace {

float PerSecond(int damage, const InventoryItem& cat, const InventoryItem& hull) {
    const auto hit = static_cast<float>(damage);
    // A critical hit counts double: 50 damage with a chance of 20 averages 60. A hull bonus of 1.5
    // and a reload of 2 make that 45 per second.
    return (cat.GetCritChance() * hit / 100 + hit) * hull.GetBonusFor(cat.GetItemType()) / Constants::CatsReload;
}

}  // namespace

DamageMatrix CalculateDamageMatrix(const ShipSetupData& ship) {
    const InventoryItem hull = ship.GetHull(), captain = InventoryScript::GetCap();
    const float captainRate = PerSecond(captain.GetDmg(), captain, hull);
    DamageMatrix matrix{captainRate, captainRate, captainRate};

    for (int slot = 0; slot < kShipSlotCount; ++slot) {
        const InventoryItem cat = ship.GetItemInSlot(slot);
        if (!cat.IsCat()) continue;
        const float rate = PerSecond(cat.GetDmg(), cat, hull), extra = PerSecond(cat.GetExtraDmg(), cat, hull);
        const auto against = [&](int hullType) {
            // Extra damage counts only against hulls that are weak to this cat's type.
            return IsWeakness(cat.GetItemType(), hullType) ? rate + extra : rate;
        };
        matrix.air += against(ItemType::kAirship);
        matrix.water += against(ItemType::kBoat);
        matrix.submarine += against(ItemType::kSubmarine);
    }
    return matrix;
}

std::string GetFormattedDps(float dps) {
    std::string suffix;
    // 2,000,000 is divided twice and becomes "2KK".
    for (; dps > 999; dps /= 1000) suffix += 'K';
    return engine::DecimalText(dps, suffix.empty() ? 1 : 0, engine::Localization::Language()) + suffix;
}

}  // namespace game
