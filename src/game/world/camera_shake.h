#pragma once

#include "engine/scene/component.h"

namespace game {

/// Jolts the camera about its place of rest.
class CameraShake : public engine::Component {
public:
    static void Describe(engine::Type<CameraShake>& type);

    /// Replaces a running shake. `fading` is the strength lost in a second. 0 stands for the default of either.
    void DoShake(float strength = 0, float fading = 0);

    /// The camera has moved on purpose: the next shake rests wherever it then is.
    static void SetNeedToUpdateCameraPosFlag() { startCameraPosCorrect = false; }
    /// A shake that is blocked is dropped, not put off.
    static void SetIsShakeBlocked(bool blocked) { shakeBlocked = blocked; }

private:
    void OnCreate() override;
    engine::Routine Shake(float strength, float fading);

    inline static bool startCameraPosCorrect = false;
    inline static bool shakeBlocked = false;

    float intensity = 0.01f;
    float decay = 12.5f;
    engine::Vec2 startPos;
    engine::RoutineHandle shake;
};

}  // namespace game
