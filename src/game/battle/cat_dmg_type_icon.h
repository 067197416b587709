#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace game {

/// The badge over a cat that shows, before a duel, which hull it is strong against.
class CatDmgTypeIcon : public engine::Component {
public:
    static void Describe(engine::Type<CatDmgTypeIcon>& type);

    /// `type` is the last digit of the cat's catalogue type.
    void Show(int type);
    void Hide();
    /// Keeps the picture upright on a mirrored ship and under a hull.
    void RotateIfInBottomSlot(bool isBottom);

private:
    void OnDisable() override;
    void FadeTo(float alpha, float delay);
    void SetAlpha(float alpha);

    engine::Ref<engine::Sprite> typeSprite, bgSprite;
    std::vector<engine::Picture> typeSprites;
    engine::Tween fade;
    bool visible = false;
};

}  // namespace game
