#pragma once

namespace pilot {

class Pilot;

/// There is a stronger ship to be fitted from the inventory, or a spare item to get rid of.
bool ShipNeedsWork();

/// In the shipyard: one drag toward the strongest ship. Spare items are then fused into it, or sold if the coins are
/// short. Throws if the drag does nothing.
void WorkOnShip(Pilot& pilot);

}  // namespace pilot
