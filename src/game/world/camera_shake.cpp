#include "game/world/camera_shake.h"

#include "engine/core/random.h"

namespace game {
namespace {

constexpr float kFollowRate = 2;  // the share of the way to each random point that a second would cover
constexpr float kTiltDegreesPerStrength = 2.29f;

float OrDefault(float value, float standard) { return std::abs(value) < 0.01f ? standard : value; }

}  // namespace

ENGINE_COMPONENT(CameraShake);

void CameraShake::Describe(engine::Type<CameraShake>& type) {
    type.Field("intensity", &CameraShake::intensity);
    type.Field("decay", &CameraShake::decay);
}

void CameraShake::OnCreate() {
    // The last battle may have ended zoomed in on a wreck, or far to the right.
    SetIsShakeBlocked(false);
    SetNeedToUpdateCameraPosFlag();
}

void CameraShake::DoShake(float strength, float fading) {
    if (shakeBlocked) return;
    if (!std::exchange(startCameraPosCorrect, true)) startPos = Owner().Position();
    shake.Stop();
    Owner().SetPosition(startPos);
    shake = Start(Shake(OrDefault(strength, intensity), OrDefault(fading, decay)));
}

engine::Routine CameraShake::Shake(float strength, float fading) {
    engine::Object& camera = Owner();
    while (strength > 0 && !shakeBlocked) {
        // A pause holds the picture still.
        if (const float delta = engine::Time::Delta(); delta > 0) {
            const engine::Vec2 target = startPos + engine::Random().InsideUnitCircle() * strength;
            camera.SetPosition(Lerp(camera.Position(), target, kFollowRate * delta));
            camera.SetAngle(engine::Random().Range(-strength, strength) * kTiltDegreesPerStrength);
            strength -= fading * delta;
        }
        co_await engine::NextFrame();
    }
    camera.SetAngle(0);
    if (!shakeBlocked) camera.SetPosition(startPos);
}

}  // namespace game
