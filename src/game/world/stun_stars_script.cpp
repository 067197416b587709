/*
 * Shows the stars for the length of a stun, then fades them and returns them to the pool through
 * two delayed calls.
 */
#include "game/world/stun_stars_script.h"

#include "engine/animation/animator.h"
#include "game/shell/pools_manager.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(StunStarsScript);

void StunStarsScript::Describe(engine::Type<StunStarsScript>& type) {
    type.Method("SetIvisible", &StunStarsScript::SetIvisible);
    type.Method("DespawnSelf", &StunStarsScript::DespawnSelf);
}

void StunStarsScript::InitStunStars(float time) {
    // Drops the calls of an earlier stun, which would hide or despawn the stars too soon.
    CancelAll();
    Owner().Get<engine::Animator>()->SetBool("visible", true);
    // A stun of 2 seconds hides them at 1.8 and despawns them at 2.2.
    Call("SetIvisible", time - kFadeSeconds);
    Call("DespawnSelf", time + kFadeSeconds);
}

void StunStarsScript::SetIvisible() { Owner().Get<engine::Animator>()->SetBool("visible", false); }

void StunStarsScript::DespawnSelf() { PoolsManager::Despawn(Owner()); }

}  // namespace game
