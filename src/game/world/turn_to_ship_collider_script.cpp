/*
 * Makes a pig turn to the ship when its collider enters this trigger, and ignores other colliders.
 */
#include "game/world/turn_to_ship_collider_script.h"

#include "engine/physics/collider.h"
#include "game/world/enemy_script.h"

namespace game {

ENGINE_COMPONENT(TurnToShipColliderScript);

void TurnToShipColliderScript::OnTriggerEnter(engine::Collider& other) {
    if (EnemyScript* pig = EnemyScript::Of(other)) pig->TurnToShip();
}

}  // namespace game
