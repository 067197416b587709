/*
 * Registers a boss whose behaviour all comes from BossScript.
 */
#include "game/world/fat_boss_script.h"

namespace game {

ENGINE_COMPONENT(FatBossScript);

}  // namespace game
