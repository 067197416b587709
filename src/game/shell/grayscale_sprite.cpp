/*
 * Moves a group of sprites between colour and grey, at once or over half a second, with SetGrey as
 * the one place that writes their shading.
 */
#include "game/shell/grayscale_sprite.h"

#include "engine/render/sprite.h"

namespace game {

ENGINE_COMPONENT(GrayscaleSprite);

void GrayscaleSprite::Describe(engine::Type<GrayscaleSprite>& type) {
    type.Field("sprites", &GrayscaleSprite::sprites);
}

void GrayscaleSprite::Reset(bool active) {
    // A fade still running would overwrite the value set next.
    fade.Kill();
    SetGrey(active ? 0 : 1);
}

void GrayscaleSprite::FadeTo(float amount) {
    constexpr float kSeconds = 0.5f;
    fade.Kill();
    fade = engine::TweenValue(
        *this, [this] { return grey; }, [this](float value) { SetGrey(value); }, amount, kSeconds);
}

void GrayscaleSprite::SetGrey(float amount) {
    constexpr float kGreyBrightness = 0.6f;
    grey = amount;
    for (engine::Sprite* sprite : sprites) {
        sprite->shading.greyscale = amount;
        // Grey sprites are dimmed too: amount 0 gives brightness 1, 0.5 gives 0.8 and 1 gives 0.6.
        sprite->shading.brightness = engine::Lerp(1.f, kGreyBrightness, amount);
    }
}

}  // namespace game
