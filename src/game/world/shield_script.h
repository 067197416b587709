#pragma once

#include "game/world/gadget.h"

namespace game {

class GrayscaleSprite;

/// The bubble that some hulls can raise. It takes the hits for a while, or until its own hit points run out.
class ShieldScript final : public Gadget {
public:
    static void Describe(engine::Type<ShieldScript>& type);

    void SetPlayer(PlayerScript& player) override;
    /// Only the bubble bursts; the gadget lives on and reloads.
    void Die() override { DisableShield(); }

private:
    void MakeShot(engine::Vec2 targetPos, float time) override;
    void EndReload() override;
    void Activate() override { ActivateShield(); }

    void ActivateShield();
    void DisableShield();
    void SetRaised(bool raised);

    engine::Ref<engine::Animator> shieldAnimator;
    engine::Ref<HealthScript> playerHealth;
    engine::Ref<GrayscaleSprite> grayscaleParts;
};

}  // namespace game
