/*
 * Picks one of two pictures set as component fields and puts it on the object's Image, its Sprite,
 * or both. An object with neither is left alone.
 */
#include "game/battle/rare_item_detail_script.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game {

ENGINE_COMPONENT(RareItemDetailScript);

void RareItemDetailScript::Describe(engine::Type<RareItemDetailScript>& type) {
    type.Field("normalSprite", &RareItemDetailScript::normalSprite);
    type.Field("rareSprite", &RareItemDetailScript::rareSprite);
}

void RareItemDetailScript::SetSprite(bool rare) {
    const engine::Picture& picture = rare ? rareSprite : normalSprite;
    if (auto* image = Owner().Get<engine::Image>()) image->picture = picture;
    if (auto* sprite = Owner().Get<engine::Sprite>()) sprite->picture = picture;
}

}  // namespace game
