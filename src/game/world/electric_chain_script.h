#pragma once

#include "engine/scene/component.h"

namespace game {

/// An arc, one unit long at scale 1, that stretches from the object it hangs on to another.
class ElectricChainScript final : public engine::Component {
public:
    static void Describe(engine::Type<ElectricChainScript>& type);

    void InitChain(engine::Object& parent, engine::Object& target);

private:
    void OnUpdate() override;
    void autoDespawn();

    float lifeTime = 1;  // seconds
    engine::Ref<engine::Object> parentTransform, targetTransform;
};

}  // namespace game
