#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class SceneLoad;
}

namespace game {

class LoadingTransition;

constexpr const char* kInitScene = "InitScene";
constexpr const char* kMapScene = "Map";
constexpr const char* kGameplayScene = "Gameplay";

/// Starts the game and carries it from scene to scene. A new scene is loaded beside the old one, which goes once the
/// new one has reported itself, so the screen is never without a curtain.
class SceneOrderHandler : public engine::Component {
public:
    inline static engine::Ref<SceneOrderHandler> instance;

    /// Does nothing while another load is pending. A scene that may not activate waits for `AllowSceneActivation`.
    void LoadLevelAsync(const std::string& scene, bool allowSceneActiv);
    void AllowSceneActivation();
    /// Loads the inventory, then the map in the place of the scene that the game was started in.
    void StartFrom(const std::string& firstScene);
    /// Every scene calls this on its first frame.
    void SceneLoaded(const std::string& sceneName, LoadingTransition& loadScreen);

    bool IsOnGameplayScene() const { return currentSceneName == kGameplayScene; }

private:
    void OnCreate() override;
    engine::Routine Load(std::string scene, bool allowSceneActiv);
    static engine::Routine Unload(std::string scene);

    std::string currentSceneName;
    engine::Ref<LoadingTransition> currentLoadScreen;
    engine::Ref<engine::SceneLoad> async;
    bool lvlLoading = false;
    bool activationRequested = false;  // before the load had begun
};

}  // namespace game
