#pragma once

#include "engine/scene/component.h"

namespace game {

/// The stars that circle a stunned pig's head.
class StunStarsScript final : public engine::Component {
public:
    static void Describe(engine::Type<StunStarsScript>& type);

    /// `time` is the length of the stun, in seconds.
    void InitStunStars(float time);

private:
    void SetIvisible();
    void DespawnSelf();
};

}  // namespace game
