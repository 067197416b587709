/*
 * Grants the special shots chosen by three flags, for ActivationDuration. The flags are
 * independent, so one gadget can grant several kinds together. Its uses and its deaths are counted
 * for separate missions.
 */
#include "game/world/ammo_gadget.h"

#include "game/battle/player_script.h"

namespace game {

ENGINE_COMPONENT(AmmoGadget);

void AmmoGadget::Describe(engine::Type<AmmoGadget>& type) {
    type.Extends<Gadget>();
    type.Field("Stun", &AmmoGadget::grantsStun);
    type.Field("Breakthrough", &AmmoGadget::grantsBreakthrough);
    type.Field("Multishot", &AmmoGadget::grantsMultishot);
}

void AmmoGadget::Activate() {
    if (grantsStun) playerScript->ActivateStunShots(ActivationDuration);
    if (grantsBreakthrough) playerScript->ActivateBreakThroughShots(ActivationDuration);
    if (grantsMultishot) playerScript->ActivateMultishot(ActivationDuration);
    CountUseForMission("Mission_Activate_Bandolier");
}

void AmmoGadget::Die() {
    CountDeathForMission("Mission_Destroy_Bandoliers");
    Gadget::Die();
}

}  // namespace game
