#pragma once

#include "engine/scene/component.h"

namespace game {

class EscHandlerMainMenu;

/// Incomplete.
class MapSceneManager : public engine::Component {
public:
    static void Describe(engine::Type<MapSceneManager>& type);

    /// Brings the scene in line with the saved state. Runs again after a cloud save is restored.
    void SetUpScene();
    void ShowStuffAfterGameplay();
    void TryShowLeagueEndByTimeoutIfNeeded() {}

    /// The end of a league is still to be presented.
    inline static bool mustShowLeagueEnd = false;

private:
    void OnStart() override;

    engine::Ref<EscHandlerMainMenu> escHandler;
};

}  // namespace game
