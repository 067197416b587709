/*
 * Passes its activation on to the auto attack of playerScript, without a duration.
 */
#include "game/world/berserk_gadget.h"

#include "game/battle/player_auto_attack_script.h"
#include "game/battle/player_script.h"

namespace game {

ENGINE_COMPONENT(BerserkGadget);

void BerserkGadget::Activate() { playerScript->autoAttackScript->ActivateBerserk(); }

}  // namespace game
