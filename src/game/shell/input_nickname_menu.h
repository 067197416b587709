#pragma once

#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
class TextField;
}  // namespace engine

namespace game {

/// Asks a nameless player for a nickname after a fight, then leads on to the win screen. It stops game time for good.
class InputNicknameMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<InputNicknameMenu>& type);

    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override;

    void Confirm();
    void TextChanged();

private:
    void OnUpdate() override;
    void ShowError(std::string key);

    engine::Ref<engine::TextField> nickInput;
    engine::Ref<engine::Label> errorText;
    bool errorShowed = false;
    bool keyboardVisible = false;
};

}  // namespace game
