#pragma once

#include "engine/scene/component.h"

namespace game {

/// Seeds the animator on its object, so that no two bolts flicker in step.
class LightningBolt final : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace game
