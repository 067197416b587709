#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace game {

/// Drains the colour from a group of sprites while the thing they show is spent.
class GrayscaleSprite : public engine::Component {
public:
    static void Describe(engine::Type<GrayscaleSprite>& type);

    /// At once: in colour if `active`, else grey.
    void Reset(bool active);
    void Grayout() { FadeTo(1); }
    void ReturnColor() { FadeTo(0); }

private:
    void FadeTo(float amount);
    void SetGrey(float amount);

    std::vector<engine::Ref<engine::Sprite>> sprites;
    float grey = 0;  // 0-1
    engine::Tween fade;
};

}  // namespace game
