/*
 * Keeps the scenery layers filled around the camera by a pass every few frames, and runs the
 * level's weather. Build chooses the zone and makes the first pass at once; OnUpdate counts frames
 * towards the next. Teardown takes one layer a call, so its work can be spread over several
 * frames.
 */
#include "game/world/scenery.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/shell/pools_manager.h"
#include "game/world/camera_follow.h"
#include "game/world/return_particle_sys_to_pool.h"
#include "game/world/scenery_layer.h"

namespace game {
namespace {

// How far the layers reach from the camera, in widths of the widest view. The camera zooms and pans to the right.
constexpr float kReachLeft = 0.6f, kReachRight = 0.8f;

}  // namespace

ENGINE_COMPONENT(Scenery);

void Scenery::Describe(engine::Type<Scenery>& type) {
    type.Field("cameraScript", &Scenery::cameraScript);
    type.Field("layers", &Scenery::layers);
    type.Field("RainEffect", &Scenery::RainEffect);
    type.Field("FullGroundBubbles", &Scenery::FullGroundBubbles);
    type.Field("SnowEffect", &Scenery::SnowEffect);
    type.Field("frontGroundContainer", &Scenery::frontGroundContainer);
    type.Field("bubblesSpawnTimeMin", &Scenery::bubblesSpawnTimeMin);
    type.Field("bubblesSpawnTimeMax", &Scenery::bubblesSpawnTimeMax);
}

void Scenery::Build() {
    const LevelLook look = LevelLook::Current();
    zone = look.zone;
    tiling = true;
    Pass();
    StartWeather(look.weather);
}

bool Scenery::DespawnNextLayer() {
    // Passes have to end before a layer is cleared, or the next one would fill it again.
    tiling = false;
    StopRoutines();
    if (layersDespawned == layers.size()) return false;
    layers[layersDespawned++]->Clear();
    return true;
}

void Scenery::OnUpdate() {
    // With an interval of 5, five frames go by without a pass and the sixth makes one.
    if (tiling && ++framesSincePass > generateLvlEveryFrame) Pass();
}

void Scenery::Pass() {
    framesSincePass = 0;
    const float x = cameraScript->Owner().Position().x;
    const float width = CameraFollow::ViewWidth(cameraScript->LeagueFightCameraSize());
    // With the camera at x 10 and a width of 20, the layers cover -2 to 26.
    for (const auto& layer : layers) layer->Cover(x - kReachLeft * width, x + kReachRight * width, zone);
}

void Scenery::StartWeather(Weather weather) {
    RainEffect->SetActive(weather == Weather::Rain);
    FullGroundBubbles->SetActive(weather == Weather::FullGroundBubbles);
    SnowEffect->SetActive(weather == Weather::Snow);
    // The other kinds switch a scene object on or off; this one needs a routine that keeps
    // spawning.
    if (weather == Weather::BubblesFromGround) Start(BubbleFromGround());
}

engine::Routine Scenery::BubbleFromGround() {
    while (true) {
        // In a pause the bubbles stand still, and new ones would pile up.
        if (engine::Time::Scale() > 0) {
            const engine::Vec2 vent = cameraScript->mCamera->View().At({engine::Random().Value(), 0});
            // When the pool has none, this bubble is skipped and the loop carries on.
            if (auto* bubbles = PoolsManager::Spawn<ReturnParticleSysToPool>("GroundBubbles", vent)) {
                bubbles->Owner().SetParent(frontGroundContainer);
                bubbles->InitEffect();
            }
        }
        // The wait stands outside the pause check: without it a paused loop would spin and never
        // yield.
        const float pause = engine::Random().Range(bubblesSpawnTimeMin, bubblesSpawnTimeMax);
        co_await engine::RealSeconds(pause);
    }
}

}  // namespace game
