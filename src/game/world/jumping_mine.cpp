/*
 * Runs a mine's life on two timers set when it is enabled: its collider comes on after the leap
 * and goes off again when it sinks. The object must also carry a `PlayerShotScript`, which does
 * the detonating.
 */
#include "game/world/jumping_mine.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/world/player_shot_script.h"

namespace game {
namespace {

constexpr float kLeapSeconds = 1;
constexpr float kSinkingGravity = 0.05f;

}  // namespace

ENGINE_COMPONENT(JumpingMine);

void JumpingMine::Describe(engine::Type<JumpingMine>& type) {
    type.Field("jumpForce", &JumpingMine::jumpForce);
    type.Field("timeToDrown", &JumpingMine::timeToDrown);
    type.Field("floatCollider", &JumpingMine::floatCollider);
    type.Method("EnableFloatingCollider", &JumpingMine::EnableFloatingCollider);
    type.Method("StartDrowning", &JumpingMine::StartDrowning);
}

void JumpingMine::OnEnable() {
    auto* body = Owner().Get<engine::Body>();
    body->AddForce({0, jumpForce});
    if (!floatCollider) return;
    // A mine that sank in an earlier life still has the weak sinking gravity, so full gravity is
    // put back here.
    body->gravityScale = 1;
    floatCollider->SetEnabled(false);
    Call("EnableFloatingCollider", kLeapSeconds);
    // Both delays count from the leap: with `timeToDrown` at 10 the mine floats for 9 seconds. The
    // delay must exceed `kLeapSeconds`, or the collider would come back on while the mine sinks.
    Call("StartDrowning", timeToDrown);
}

void JumpingMine::EnableFloatingCollider() { floatCollider->SetEnabled(true); }

void JumpingMine::StartDrowning() {
    floatCollider->SetEnabled(false);
    Owner().Get<engine::Body>()->gravityScale = kSinkingGravity;
}

void JumpingMine::OnTriggerEnter(engine::Collider& other) {
    if (other.Tag() == "PlayerProjectile") Owner().Get<PlayerShotScript>()->DetonateBomb(nullptr);
}

}  // namespace game
