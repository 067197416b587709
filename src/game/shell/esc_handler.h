#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class BaseUIMenu;
class DialogsMenu;
class DropPreviewMenu;
class InputNicknameMenu;
class LevelCompleteMenu;
class LevelFailedScript;
class LoadingTransition;
class NotEnoughCurrencyMenu;
class PauseMenuScript;
class TutorialBlackout;
class UiTopPanel;
class VersusAnnouncementScreen;

/// A scene's menus, their back stack and the back key. The battle uses it as it is.
class EscHandler : public engine::Component {
public:
    static void Describe(engine::Type<EscHandler>& type);

    virtual void AddMenuToStack(BaseUIMenu& menu);
    /// One back step. At the root it opens the pause menu instead.
    virtual void BackByStack();
    /// Forgets the top menu without hiding or showing anything.
    void RemoveTopElementFromStack();
    /// Forgets that menu wherever it stands, without hiding or showing anything: another may have opened on top of it
    /// while it was leaving.
    void RemoveFromStack(const BaseUIMenu& menu);

    inline static bool BackBtnBlocked = false;

    // In both scenes
    engine::Ref<UiTopPanel> topPanel;
    engine::Ref<LoadingTransition> LoadingScreen;
    engine::Ref<TutorialBlackout> TutorBlackout;
    engine::Ref<DialogsMenu> dialogsMenu;
    engine::Ref<DropPreviewMenu> dropMenu;
    engine::Ref<NotEnoughCurrencyMenu> NotEnoughCurrency;

    // In battle only
    engine::Ref<BaseUIMenu> gameScreen;
    engine::Ref<PauseMenuScript> pauseMenu;
    engine::Ref<LevelFailedScript> failedMenu;
    engine::Ref<LevelCompleteMenu> lvlComplete;
    engine::Ref<VersusAnnouncementScreen> versusAnnounce;
    engine::Ref<InputNicknameMenu> inputNickMenu;

protected:
    virtual bool BackKeyAllowed() const { return !BackBtnBlocked; }

    /// Null while the stack is empty.
    BaseUIMenu* Top() const { return menuStack.empty() ? nullptr : menuStack.back().Get(); }
    /// False when a menu of that id is on top already.
    bool Push(BaseUIMenu& menu);
    /// Hides and drops the top menu, and those below it that are not kept in the history. Gives the one to return to.
    BaseUIMenu& Unwind(BaseUIMenu& root);
    /// Starts the pause between two back steps. False while the last one lasts.
    bool Debounce();
    void ShowTopPanelFor(const BaseUIMenu& menu);

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<engine::Ref<BaseUIMenu>> menuStack;
    double nextBackStep = 0;  // real time
};

}  // namespace game
