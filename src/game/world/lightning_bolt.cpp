/*
 * Writes a random number, scaled by 1000, into the `_StartSeed` of the animator its object must
 * carry.
 */
#include "game/world/lightning_bolt.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace game {

ENGINE_COMPONENT(LightningBolt);

void LightningBolt::OnStart() {
    constexpr float kSeedRange = 1000;
    Owner().Get<engine::Animator>()->SetFloat("_StartSeed", engine::Random().Value() * kSeedRange);
}

}  // namespace game
