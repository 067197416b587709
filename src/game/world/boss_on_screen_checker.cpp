/*
 * Halts the ship as soon as its object is seen, then starts the fight if a BossScript sits above
 * it.
 */
#include "game/world/boss_on_screen_checker.h"

#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/world/boss_script.h"
#include "game/world/special_effects_helper.h"

namespace game {

ENGINE_COMPONENT(BossOnScreenChecker);

void BossOnScreenChecker::OnVisible() {
    SpecialEffectsHelper::generator->Player->StopMovement();
    if (auto* boss = Owner().GetInParents<BossScript>()) boss->StartFight();
}

}  // namespace game
