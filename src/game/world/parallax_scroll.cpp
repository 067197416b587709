/*
 * Prepares the battle scene in two stages. `OnCreate` loads what the mode needs and shows the
 * zone's scenery; `ActivateScene` waits for the pools, then switches on the driver and the level
 * music. `OnStart` reports the scene as loaded if there is a `SceneOrderHandler`.
 */
#include "game/world/parallax_scroll.h"

#include "engine/scene/scenes.h"
#include "game/battle/gameplay_generator.h"
#include "game/shell/esc_handler.h"
#include "game/shell/loading_transition.h"
#include "game/shell/music_controller_script.h"
#include "game/shell/pools_manager.h"
#include "game/shell/scene_order_handler.h"
#include "game/state/ids.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"
#include "game/world/level_look.h"
#include "game/world/special_effects_helper.h"

namespace game {

ENGINE_COMPONENT(ParallaxScroll);

void ParallaxScroll::Describe(engine::Type<ParallaxScroll>& type) {
    type.Field("skies", &ParallaxScroll::skies);
    type.Field("waterGradients", &ParallaxScroll::waterGradients);
    type.Field("skiDecorations", &ParallaxScroll::skiDecorations);
    type.Field("generators", &ParallaxScroll::generators);
}

void ParallaxScroll::OnCreate() {
    SpecialEffectsHelper::RestoreNormalPace();
    PoolsManager::OnPoolInitiated.Subscribe(*this, [this] { ActivateScene(); });
    // This must come before `LevelLook::Current`, which reads the zone from `PigHuntData` in these
    // modes.
    if (LocalData::FightMode != Fight::kAdventure) PigHuntData::LoadLevelData(LocalData::AvatarLvl);

    const int zone = LevelLook::Current().zone;
    // Each of the three lists needs an entry for the zone, since `at` throws when there is none.
    for (const auto* byZone : {&skies, &waterGradients, &skiDecorations}) byZone->at(zone)->SetActive(true);
}

void ParallaxScroll::OnStart() {
    if (const auto& sceneOrder = SceneOrderHandler::instance)
        sceneOrder->SceneLoaded(kGameplayScene, *engine::Scenes::Get().Find<EscHandler>()->LoadingScreen);
}

void ParallaxScroll::ActivateScene() {
    // Unsubscribing first keeps a later pool announcement from starting the fight again.
    PoolsManager::OnPoolInitiated.Unsubscribe(*this);
    engine::Object& driver = *generators.at(LocalData::FightMode);
    // The generator is published before its object becomes active, so code that runs on activation
    // can already find it here.
    SpecialEffectsHelper::generator = driver.Get<GameplayGenerator>();
    driver.SetActive(true);
    if (const auto& music = MusicControllerScript::instance) {
        music->PauseMenuMusic();
        music->PlayLevelMusic();
    }
}

}  // namespace game
