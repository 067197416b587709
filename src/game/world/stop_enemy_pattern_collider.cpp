/*
 * Tells a pig that it has arrived when its collider leaves this trigger, and ignores other
 * colliders.
 */
#include "game/world/stop_enemy_pattern_collider.h"

#include "engine/physics/collider.h"
#include "game/world/enemy_script.h"

namespace game {

ENGINE_COMPONENT(StopEnemyPatternCollider);

void StopEnemyPatternCollider::OnTriggerExit(engine::Collider& other) {
    if (EnemyScript* pig = EnemyScript::Of(other)) pig->AppearOnOrigSizeScreen();
}

}  // namespace game
