/*
 * Registers the component, whose movement all comes from `BaseMoveScript`.
 */
#include "game/world/move_projectile_script.h"

namespace game {

ENGINE_COMPONENT(MoveProjectileScript);

}  // namespace game
