#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class BaseMoveScript;

/// The ship stays where it is on the screen: it is under way for as long as the scenery slides past.
class AdjustParallaxLayersScript : public engine::Component {
public:
    static void Describe(engine::Type<AdjustParallaxLayersScript>& type);

    /// Only the midground goes on, now overtaking the ship with the wind.
    void StopParallaxLayers();
    void ResetParallaxSpeeds();

private:
    void OnCreate() override { StopParallaxLayers(); }

    std::vector<engine::Ref<BaseMoveScript>> layerMoveScripts;
    engine::Ref<BaseMoveScript> MidgroundMoveScript;
};

}  // namespace game
