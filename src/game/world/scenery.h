#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/world/level_look.h"

namespace game {

class CameraFollow;
class SceneryLayer;

/// Keeps the layers of islands, waves and seabed laid out around the camera, and makes the weather.
class Scenery : public engine::Component {
public:
    static void Describe(engine::Type<Scenery>& type);

    /// Frames between two passes over the layers.
    static constexpr int kPassIntervalPanning = 5, kPassIntervalStanding = 30;

    /// Lays out the level's zone and starts its weather. From then on it looks after itself.
    void Build();
    /// Ends the passes and gives one more layer back to the pools. False once there is none left.
    bool DespawnNextLayer();

    int generateLvlEveryFrame = kPassIntervalPanning;

private:
    void OnUpdate() override;

    void Pass();
    void StartWeather(Weather weather);
    engine::Routine BubbleFromGround();

    engine::Ref<CameraFollow> cameraScript;
    /// In the order in which they are taken down.
    std::vector<engine::Ref<SceneryLayer>> layers;
    engine::Ref<engine::Object> RainEffect, FullGroundBubbles, SnowEffect;
    engine::Ref<engine::Object> frontGroundContainer;
    float bubblesSpawnTimeMin = 1, bubblesSpawnTimeMax = 2;  // real seconds

    int zone = 0;
    bool tiling = false;
    int framesSincePass = 0;
    size_t layersDespawned = 0;
};

}  // namespace game
