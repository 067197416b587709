/*
 * Sets a map token's locked or unlocked look from the current league, and celebrates when a
 * level-up reaches exactly its league. MapLvlCircle::CurrentLeague must therefore be up to date
 * before Reset runs.
 */
#include "game/modes/map_unlock_item.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "game/modes/map_lvl_circle.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

constexpr float kTextFadeTime = 0.1f;  // seconds

}  // namespace

ENGINE_COMPONENT(MapUnlockItem);

void MapUnlockItem::Describe(engine::Type<MapUnlockItem>& type) {
    type.Field("UnlockAtLvl", &MapUnlockItem::UnlockAtLvl);
    type.Field("text", &MapUnlockItem::text);
    type.Method("Reset", &MapUnlockItem::Reset);
}

void MapUnlockItem::OnEnable() {
    if (text) text->color.a = 0;
}

void MapUnlockItem::Reset(bool lvlUp) {
    // With the current league at 4, a token for 3 is unlocked but stays quiet, while a token for 4
    // also gets its text, sound and effect.
    Owner().Get<engine::Animator>()->SetBool("unlocked", MapLvlCircle::CurrentLeague >= UnlockAtLvl);
    if (!lvlUp || UnlockAtLvl != MapLvlCircle::CurrentLeague) return;

    if (text) engine::TweenAlpha(*text, 1, kTextFadeTime).With(engine::Ease::Linear).RealTime();
    Singletons::Get<SfxManager>()->PlayMapItemUnlockedSound();
    // The effect joins the map's canvas at the circle, which stays when this token goes.
    engine::Object& effect = *SpecialEffectsHelper::SpawnEffect("MapItemUnlockEffect", {});
    effect.SetParent(&Owner().GetInParents<MapLvlCircle>()->Owner(), engine::Keep::LocalPose);
    effect.SetLocalScale(1);
    // Comes after the parenting, which keeps the local pose and so shifts the effect in the world.
    effect.SetPosition(Owner().Position());
}

}  // namespace game
