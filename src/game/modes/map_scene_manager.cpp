#include "game/modes/map_scene_manager.h"

#include "game/harbor/harbor_ui_script.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/loading_transition.h"
#include "game/shell/music_controller_script.h"
#include "game/shell/scene_order_handler.h"

namespace game {

ENGINE_COMPONENT(MapSceneManager);

void MapSceneManager::Describe(engine::Type<MapSceneManager>& type) {
    type.Field("escHandler", &MapSceneManager::escHandler);
}

void MapSceneManager::SetUpScene() {
    engine::Time::SetScale(1);
    EscHandlerMainMenu::RequiredStuffShown = false;
    MusicControllerScript::instance->PlayMenuMusic();
}

void MapSceneManager::OnStart() {
    SetUpScene();
    SceneOrderHandler::instance->SceneLoaded(kMapScene, *escHandler->LoadingScreen);
}

void MapSceneManager::ShowStuffAfterGameplay() {
    EscHandlerMainMenu::RequiredStuffShown = true;
    escHandler->HarborUi->Show(false);
}

}  // namespace game
