#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace game {

/// A decoration that looks different on a rare item. It sets the picture of its object's `Sprite` or `Image`.
class RareItemDetailScript : public engine::Component {
public:
    static void Describe(engine::Type<RareItemDetailScript>& type);

    void SetSprite(bool rare);

private:
    engine::Picture normalSprite, rareSprite;
};

}  // namespace game
