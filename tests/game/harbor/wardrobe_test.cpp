/*
 * Drives the captain's wardrobe through the harbor menus: a choice must reach both the saved
 * cap_vip flag and the ship's object tree, and a running item tutorial must keep the skins menu
 * shut.
 */
#include "game/game_test.h"
#include "game/shell/esc_handler_main_menu.h"

namespace game {
namespace {

using Wardrobe = GameTest;

TEST_F(Wardrobe, DressesTheCaptainButStaysShutInATutorial) {
    const auto admiralAboard = [] { return Named("ShipsContainer").Find("Moustache") != nullptr; };
    Play("include veteran\nuntil menu harbor\ntap OpenWardrobe\nuntil menu skins");
    Play("tap WearVip\nexpect saved cap_vip true");
    EXPECT_TRUE(admiralAboard());
    Play("tap WearStandard\nexpect saved cap_vip false\nback\nwait 1");
    EXPECT_FALSE(admiralAboard());

    EscHandlerMainMenu::InGetItemTutorial = true;
    Play("tap OpenWardrobe\nexpect menu skins off");
}

}  // namespace
}  // namespace game
