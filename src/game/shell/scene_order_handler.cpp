/*
 * Sets up the game once and then runs each change of scene. `LoadLevelAsync` starts a load after a
 * few frames, `AllowSceneActivation` lets a waiting scene go live, and `SceneLoaded` ends the
 * change by unloading the scene before it. `lvlLoading` and `async` carry the state of the load
 * between these calls.
 */
#include "game/shell/scene_order_handler.h"

#include "engine/core/host.h"
#include "engine/scene/scenes.h"
#include "game/online/cloud_saves_handler.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/loading_transition.h"
#include "game/shell/persistent.h"
#include "game/shell/pools_manager.h"
#include "game/shell/singletons.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"
#include "game/world/special_effects_helper.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

/// Lets whatever asked for a load or unload finish its own heavy frames first.
constexpr int kFramesOfGrace = 3;

void HandleFirstRun() {
    constexpr std::string_view kFirstRunKey = "first_run";
    platform::KeyValueStore& store = platform::KeyValueStore::Get();
    if (!store.Has(kFirstRunKey)) {
        store.SetBool(kFirstRunKey, true);
        LocalData::NeedCloudSaveCheck = true;
        // The first run marks the wipe as done without deleting a thing.
        LocalData::PatternsWiped = true;
    } else if (LocalData::PatternsWiped.RaiseOnce()) {
        PigHuntData::DeleteUnlockedPatterns();
    }
}

}  // namespace

ENGINE_COMPONENT(SceneOrderHandler);

void SceneOrderHandler::OnCreate() {
    // A second handler stops here, so the settings below are not applied again.
    if (!BecomePersistent(*this, instance)) return;

    engine::SetLogEnabled(false);
    engine::Host::framesPerSecond = 60;
    engine::Host::keepScreenAwake = true;
    SpecialEffectsHelper::RestoreNormalPace();
    DialogsMenu::LoadDialogs();
    HandleFirstRun();
    // Must follow `HandleFirstRun`, which may have just set the flag that is copied here.
    CloudSavesHandler::RunExistCheck = LocalData::NeedCloudSaveCheck;
}

void SceneOrderHandler::LoadLevelAsync(const std::string& scene, bool allowSceneActiv) {
    if (std::exchange(lvlLoading, true)) return;
    Start(Load(scene, allowSceneActiv));
}

// The name is taken by value, as the routine outlives the caller's string.
engine::Routine SceneOrderHandler::Load(std::string scene, bool allowSceneActiv) {
    co_await engine::Frames(kFramesOfGrace);
    const bool requested = std::exchange(activationRequested, false);
    if (!async) async = engine::Scenes::Get().Load(scene, allowSceneActiv || requested);
}

engine::Routine SceneOrderHandler::Unload(std::string scene) {
    co_await engine::Frames(kFramesOfGrace);
    engine::Scenes::Get().Unload(scene);
}

void SceneOrderHandler::AllowSceneActivation() {
    PoolsManager::DestroySelf();
    Singletons::UnregisterAllSingletons();
    // If the load is still in its frames of grace, `async` is null and the wish is kept for
    // `Load`. Allowed in the second of three frames, for example, a load asked for with false
    // still starts with true. This must be read before `async` is cleared.
    activationRequested = !async;
    if (async) async->AllowActivation();
    async = nullptr;
}

void SceneOrderHandler::StartFrom(const std::string& firstScene) {
    currentSceneName = firstScene;
    InventoryScript::Init();
    Singletons::UnregisterAllSingletons();
    LoadLevelAsync(kMapScene, true);
}

void SceneOrderHandler::SceneLoaded(const std::string& sceneName, LoadingTransition& loadScreen) {
    // When `Gameplay` gives way to `Map`, the curtain of `Gameplay` is switched off, `Unload` gets
    // its own copy of that name, and only then does `Map` become the current scene. An empty name
    // means that this is the first scene to report.
    if (currentLoadScreen) currentLoadScreen->Owner().SetActive(false);
    if (currentSceneName.empty())
        StartFrom(sceneName);
    else
        Start(Unload(currentSceneName));
    lvlLoading = false;
    currentSceneName = sceneName;
    currentLoadScreen = &loadScreen;
    async = nullptr;
}

}  // namespace game
