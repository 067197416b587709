/*
 * Fades the badge in after a delay and out at once. `visible` holds the state last asked for, so a
 * repeated Show or Hide does not restart the fade. Both go through FadeTo, which drops the running
 * tween.
 */
#include "game/battle/cat_dmg_type_icon.h"

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "game/state/local_data.h"

namespace game {
namespace {

constexpr float kShowDelay = 1.5f, kFadeTime = 0.1f;  // seconds

}  // namespace

ENGINE_COMPONENT(CatDmgTypeIcon);

void CatDmgTypeIcon::Describe(engine::Type<CatDmgTypeIcon>& type) {
    type.Field("typeSprite", &CatDmgTypeIcon::typeSprite);
    type.Field("bgSprite", &CatDmgTypeIcon::bgSprite);
    type.Field("typeSprites", &CatDmgTypeIcon::typeSprites);
}

void CatDmgTypeIcon::Show(int type) {
    if (visible || LocalData::FightMode != Fight::kLeague) return;
    visible = true;
    typeSprite->picture = typeSprites.at(type);
    FadeTo(1, kShowDelay);
}

void CatDmgTypeIcon::Hide() {
    if (std::exchange(visible, false)) FadeTo(0, 0);
}

void CatDmgTypeIcon::RotateIfInBottomSlot(bool isBottom) {
    typeSprite->flipX = Owner().WorldScale().x < 0;
    typeSprite->flipY = isBottom;
}

void CatDmgTypeIcon::OnDisable() {
    // The tween goes first, or it could write its own alpha over the zero.
    fade.Kill();
    visible = false;
    SetAlpha(0);
}

void CatDmgTypeIcon::FadeTo(float alpha, float delay) {
    // Starts from the present alpha: hidden at 0.4, the badge goes from 0.4 to 0 without a jump.
    const auto apply = [this, from = bgSprite->color.a, alpha](float t) { SetAlpha(engine::Lerp(from, alpha, t)); };
    fade.Kill();
    fade = engine::TweenProgress(*this, kFadeTime, apply).With(engine::Ease::InOutQuad).Delay(delay);
}

void CatDmgTypeIcon::SetAlpha(float alpha) { typeSprite->color.a = bgSprite->color.a = alpha; }

}  // namespace game
