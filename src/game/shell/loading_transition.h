#pragma once

#include <vector>

#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
}

namespace game {

/// The curtain that covers a change of scene and shows a tip. Every scene begins behind its own.
class LoadingTransition : public BaseUIMenu {
public:
    static void Describe(engine::Type<LoadingTransition>& type);

    /// Raises the curtain and, once it covers the screen, lets the scene that is loading take over.
    void Show(bool goingBack = false) override;
    void Hide() override;
    void UpdateTip(bool getNewTip);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnHideComplete();
    engine::Routine AllowSceneChangeAfterFullShow();

    /// From 1; negative until this run has taken a tip. The next scene's curtain carries on with the same one.
    inline static int currentTipIdx = -1;

    bool gameplay = false;
    bool initScene = false;
    std::vector<engine::Ref<engine::Object>> objToDisableAfterFullShow;
    engine::Ref<engine::Label> tipText;
    int tipsCount = 20;
};

}  // namespace game
