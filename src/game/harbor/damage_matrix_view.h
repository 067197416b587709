#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

struct ShipSetupData;

/// The three totals of a ship's damage matrix.
class DamageMatrixView : public engine::Component {
public:
    static void Describe(engine::Type<DamageMatrixView>& type);

    void Show(const ShipSetupData& ship) { ShowChange(ship, ship); }
    /// Adds to each total what it gains or loses when the ship becomes `after`.
    void ShowChange(const ShipSetupData& ship, const ShipSetupData& after);

private:
    std::string TotalText(float now, float after) const;

    engine::Ref<engine::Label> totalAirDmg, totalWaterDmg, totalSubmarineDmg;
    /// Rich-text openings for a gain and a loss.
    std::string textColorGreenHex = "<#7be04f>", textColorRedHex = "<#ff6a55>";
};

}  // namespace game
