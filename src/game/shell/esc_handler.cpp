/*
 * Keeps the open menus on a stack, the top one last, and walks it backwards on the back key.
 * BaseUIMenu::Show adds a menu through AddMenuToStack, and BackByStack hides the top one and shows
 * the one below with goingBack set, so that it is not pushed twice. Hiding a menu does not change
 * the stack; whoever closes one by other means removes its entry. At the root, a back step opens
 * the pause menu.
 */
#include "game/shell/esc_handler.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/input.h"
#include "game/modes/level_complete_menu.h"
#include "game/modes/level_failed_script.h"
#include "game/modes/pause_menu_script.h"
#include "game/modes/versus_announcement_screen.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/input_nickname_menu.h"
#include "game/shell/loading_transition.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/shop/not_enough_currency_menu.h"
#include "game/state/local_data.h"

namespace game {
namespace {

constexpr std::string_view kRootId = "game";

}  // namespace

ENGINE_COMPONENT(EscHandler);

void EscHandler::Describe(engine::Type<EscHandler>& type) {
    type.Field("topPanel", &EscHandler::topPanel);
    type.Field("LoadingScreen", &EscHandler::LoadingScreen);
    type.Field("lvlComplete", &EscHandler::lvlComplete);
    type.Field("failedMenu", &EscHandler::failedMenu);
    type.Field("dropMenu", &EscHandler::dropMenu);
    type.Field("NotEnoughCurrency", &EscHandler::NotEnoughCurrency);
    type.Field("inputNickMenu", &EscHandler::inputNickMenu);
    type.Field("TutorBlackout", &EscHandler::TutorBlackout);
    type.Field("dialogsMenu", &EscHandler::dialogsMenu);
    type.Field("gameScreen", &EscHandler::gameScreen);
    type.Field("pauseMenu", &EscHandler::pauseMenu);
    type.Field("versusAnnounce", &EscHandler::versusAnnounce);
    type.Method("BackByStack", &EscHandler::BackByStack);
}

void EscHandler::OnCreate() {
    // A battle opens with its root already shown, and the back key must work from the start.
    if (gameScreen) menuStack = {gameScreen};
}

void EscHandler::OnUpdate() {
    if (engine::Input::BackPressed() && Top() && !Top()->HardBackButtonBlocked && BackKeyAllowed()) BackByStack();
}

void EscHandler::AddMenuToStack(BaseUIMenu& menu) {
    // Showing the root discards the history. Push then finds the root's id on top already and adds
    // no second entry.
    if (menuStack.empty() || menu.menuId == kRootId) menuStack = {gameScreen};
    if (Push(menu)) ShowTopPanelFor(menu);
}

void EscHandler::BackByStack() {
    // Debounce comes last because it starts a new pause: a step refused for Leaving must not use
    // one up.
    if (pauseMenu->Leaving || !Debounce()) return;
    if (menuStack.empty()) menuStack = {gameScreen};
    if (Top()->menuId == kRootId) return pauseMenu->Show(false);

    BaseUIMenu& menu = Unwind(*gameScreen);
    // A menu that was only overlaid is still visible, so Show returns at once, but the top panel
    // is set in any case.
    menu.Show(true);
    ShowTopPanelFor(menu);
}

void EscHandler::RemoveTopElementFromStack() {
    if (!menuStack.empty()) menuStack.pop_back();
}

void EscHandler::RemoveFromStack(const BaseUIMenu& menu) {
    const auto found =
        std::ranges::find_if(menuStack | std::views::reverse,
                             [&menu](const engine::Ref<BaseUIMenu>& shown) { return shown.Get() == &menu; });
    // A reverse iterator's base lies one past its element. In a stack of A, B, C with B found,
    // found.base() is C and std::next(found).base() is B.
    if (found != menuStack.rend()) menuStack.erase(std::next(found).base());
}

bool EscHandler::Push(BaseUIMenu& menu) {
    // Menus are compared by id, so two with the same id cannot lie directly on each other.
    if (Top() && Top()->menuId == menu.menuId) return false;
    // The covered menu is hidden but keeps its entry, which is how a back step finds it.
    if (Top() && menu.fullScreen) Top()->Hide();
    menuStack.emplace_back(&menu);
    return true;
}

BaseUIMenu& EscHandler::Unwind(BaseUIMenu& root) {
    // The pop removes the entry, so the menu is held here for its Hide. The stack must not be
    // empty, which BackByStack sees to.
    BaseUIMenu* left = Top();
    RemoveTopElementFromStack();
    left->Hide();
    if (!Top()) return root;

    // With the root, A and B on the stack and SaveInHistory off for A, a step back from B drops A
    // as well and returns the root.
    while (!Top()->SaveInHistory) {
        Top()->Hide();
        RemoveTopElementFromStack();
        if (Top()) continue;
        // If no menu is worth stopping at, the root is put back, so the loop never tests an empty
        // stack.
        menuStack = {&root};
        break;
    }
    return *Top();
}

bool EscHandler::Debounce() {
    constexpr double kPause = 0.3;  // seconds
    // After a step at 1.0 seconds, one at 1.2 is ignored and one at 1.4 goes through. An ignored
    // step does not lengthen the pause.
    if (!engine::Time::Reached(nextBackStep, engine::Clock::Real)) return false;
    nextBackStep = engine::Time::RealNow() + kPause;
    return true;
}

void EscHandler::ShowTopPanelFor(const BaseUIMenu& menu) {
    // The panel stays hidden until the player has a nickname, whatever the menu asks for.
    topPanel->SetVisibility(menu.TopPanelVisible && !LocalData::Nickname->empty());
}

}  // namespace game
