/*
 * Checks how menus pile up and how the back key takes them off again. Four plain menus with
 * different settings are added to the real harbor and share its registry, so Open, the back key
 * and BackByStack all work on the same stack. The tests look at the topmost menu or at all visible
 * ones after each step.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "game/game_test.h"
#include "game/harbor/customization_handler.h"
#include "game/shell/base_ui_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/ui_top_panel.h"
#include "pilot/screen.h"
#include "support/played_sounds.h"

namespace game {
namespace {

using testing::UnorderedElementsAre;

/// The real harbor and its registry, with plain menus to stack on it.
class BackStack : public GameTest {
protected:
    BackStack() {
        Play("include veteran\nuntil menu harbor");
        registry = engine::Scenes::Get().Find<EscHandlerMainMenu>();
        AddScene(R"(<BaseUIMenu name="chart" menuId="chart" active="false"/>
                    <BaseUIMenu name="passage" menuId="passage" active="false" SaveInHistory="false"/>
                    <BaseUIMenu name="note" menuId="note" active="false" fullScreen="false"/>
                    <BaseUIMenu name="oath" menuId="oath" active="false" HardBackButtonBlocked="true"/>)");
    }

    BaseUIMenu& Open(std::string_view id) {
        BaseUIMenu& menu = *Named(id).Get<BaseUIMenu>();
        // The added menus come from a separate scene, so they are tied to the harbor's registry by
        // hand before they are shown.
        menu.escHandler = registry;
        menu.Show(false);
        return menu;
    }
    std::string Top() const { return registry->GetCurrentVisibleScreenId(); }

    EscHandlerMainMenu* registry = nullptr;
};

TEST_F(BackStack, BackUnwindsPastMenusThatAreNotKeptInTheHistory) {
    // The passage replaces the chart, and the note, not being full screen, lies over the passage.
    // One press removes both, because the passage is not kept in the history.
    for (const char* id : {"chart", "passage", "note"}) Open(id);
    EXPECT_THAT(pilot::VisibleMenus(), UnorderedElementsAre("passage", "note"));

    Play("back\nwait 0.4");
    EXPECT_THAT(pilot::VisibleMenus(), UnorderedElementsAre("chart"));
    EXPECT_FALSE(Named("passage").Active());
    Play("back");
    EXPECT_THAT(pilot::VisibleMenus(), UnorderedElementsAre("harbor"));
}

TEST_F(BackStack, TwoQuickPressesMakeOneStepEvenInAPause) {
    engine::Time::SetScale(0);
    Open("chart");
    Open("note");
    // The second press comes 0.2 seconds after the first and is ignored; one a further 0.1 seconds
    // later counts. The scale is 0, so this gap must be measured in real time.
    Play("back\nwait 0.2\nback");
    EXPECT_EQ(Top(), "chart");
    Play("wait 0.1\nback");
    EXPECT_EQ(Top(), "harbor");
}

TEST_F(BackStack, GuardsHoldTheBackKey) {
    Open("chart");
    // Each guard is lowered again before the next is raised, so each has to hold the key by
    // itself.
    for (bool* guard :
         {&registry->inMatchmaking, &CustomizationHandler::inFuseProcess, &EscHandlerMainMenu::InItemInfoTutorial}) {
        *guard = true;
        Play("back\nwait 0.4");
        EXPECT_EQ(Top(), "chart");
        *guard = false;
    }
    Open("oath");
    Play("back");
    EXPECT_EQ(Top(), "oath");
    registry->BackByStack();  // its own button still works
    EXPECT_EQ(Top(), "chart");
}

TEST_F(BackStack, ThePensionTutorialLeavesOnlyTheShopButton) {
    // Raised before the menu opens, so that the top panel is set up with the tutorial already
    // running.
    EscHandlerMainMenu::InPensionTutorial = true;
    Open("chart");
    EXPECT_TRUE(registry->topPanel->addCurrencyBtn->interactable);
    EXPECT_FALSE(registry->topPanel->backBtn->interactable);
    registry->topPanel->ToggleSettings();
    EXPECT_FALSE(registry->topPanel->IsSettingsOpened());
}

TEST_F(BackStack, AMenuShownAgainWhileItHidesStaysAndIsStackedOnce) {
    PlayedSounds sounds;
    Open("note");
    Open("note").Hide();
    // Two shows and a hide make two sounds, not three.
    EXPECT_EQ(sounds.Take().size(), 2u);
    // The menu is now partly hidden. Showing it again must cancel the rest, or it would be
    // switched off during the second that follows.
    pilot.Wait(0.2f);
    Open("note");
    pilot.Wait(1);
    EXPECT_TRUE(Named("note").Active());
    // One press reaches the harbor, so three shows have left a single entry on the stack.
    Play("back");
    EXPECT_EQ(Top(), "harbor");
}

}  // namespace
}  // namespace game
