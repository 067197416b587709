#pragma once

#include "engine/scene/component.h"

namespace game {

/// Gives a pooled effect back once it has played.
class ReturnParticleSysToPool : public engine::Component {
public:
    static void Describe(engine::Type<ReturnParticleSysToPool>& type);

    /// Starts the effect's lifetime, over again if it was running.
    void InitEffect();
    void ReturnSelfToPool();

private:
    float time = 1;  // game seconds
};

}  // namespace game
