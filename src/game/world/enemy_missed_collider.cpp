/*
 * Calls Die on the pig whose collider enters this trigger; EnemyScript::Of filters out everything
 * else.
 */
#include "game/world/enemy_missed_collider.h"

#include "engine/physics/collider.h"
#include "game/world/enemy_script.h"

namespace game {

ENGINE_COMPONENT(EnemyMissedCollider);

void EnemyMissedCollider::OnTriggerEnter(engine::Collider& other) {
    if (EnemyScript* pig = EnemyScript::Of(other)) pig->Die();
}

}  // namespace game
