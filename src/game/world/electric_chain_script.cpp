/*
 * Stretches and turns an arc every frame to span two objects, until a timer hands it back to its
 * pool.
 */
#include "game/world/electric_chain_script.h"

#include "game/shell/pools_manager.h"

namespace game {

ENGINE_COMPONENT(ElectricChainScript);

void ElectricChainScript::Describe(engine::Type<ElectricChainScript>& type) {
    type.Field("lifeTime", &ElectricChainScript::lifeTime);
    type.Method("autoDespawn", &ElectricChainScript::autoDespawn);
}

void ElectricChainScript::InitChain(engine::Object& parent, engine::Object& target) {
    parentTransform = &parent;
    targetTransform = &target;
    // A reused arc may still have a timer running, which would cut the new life short.
    Cancel("autoDespawn");
    Call("autoDespawn", lifeTime);
}

void ElectricChainScript::OnUpdate() {
    // The parent's x scale is a divisor below, so zero must not get through.
    if (!parentTransform || !targetTransform || parentTransform->WorldScale().x == 0) return;
    const engine::Vec2 span = targetTransform->Position() - parentTransform->Position();
    // The parent's scale multiplies this one: a span of 6 under a parent scaled by 2 needs 3.
    Owner().SetLocalScale({span.Length() / parentTransform->WorldScale().x, 1});
    Owner().SetAngle(span.Angle());
}

void ElectricChainScript::autoDespawn() {
    parentTransform = targetTransform = nullptr;
    PoolsManager::Despawn(Owner());
}

}  // namespace game
