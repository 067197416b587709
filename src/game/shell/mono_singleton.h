#pragma once

#include "engine/scene/component.h"
#include "game/shell/singleton.h"

namespace game {

/// A component of which a scene has one. It registers itself in its creation step.
class MonoSingleton : public engine::Component, public ISingleton {
public:
    void Initialize() override {
        if (Claim(*this)) OnInitOrAwake();
    }

protected:
    void OnCreate() override { Initialize(); }
    virtual void OnInitOrAwake() {}
};

}  // namespace game
