#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Opens the battle scene: shows the zone's sky and water, and starts the fight mode's driver once the pools are full.
/// It must come before the `PoolsManager` in the scene.
class ParallaxScroll : public engine::Component {
public:
    static void Describe(engine::Type<ParallaxScroll>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void ActivateScene();

    /// By zone.
    std::vector<engine::Ref<engine::Object>> skies, waterGradients, skiDecorations;
    /// By fight mode.
    std::vector<engine::Ref<engine::Object>> generators;
};

}  // namespace game
