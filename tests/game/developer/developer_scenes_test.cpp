/*
 * Drives the developer scenes by script: the panel that changes language and resets the game, the
 * aiming scene and the mail form. Most tests use the pilot of the fixture, while the test of what
 * the form remembers starts two pilots in turn on one data folder. The last test sends to a local
 * server that refuses, and counts the errors in the log.
 */
#include <thread>

#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/text_field.h"
#include "game/developer/example.h"
#include "game/game_test.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/world/enemy_shot_script.h"
#include "support/raw_server.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using DeveloperScenes = GameTest;

TEST_F(DeveloperScenes, ThePanelLeadsToAWorkingHarborInTheChosenLanguage) {
    Play("include veteran\nscene DevPanel\ntap NextLanguage");
    EXPECT_EQ(engine::Localization::Language(), "de");
    for (int i = 0; i < 10; ++i) Play("tap NextLanguage");
    Play("tap ToMap\nuntil menu harbor\ntap League\nuntil menu map");
    // Checked after the harbor and the league map have been visited, so the choice has to survive
    // the change of scenes.
    EXPECT_EQ(engine::Localization::Language(), "ja");
    EXPECT_EQ(engine::Scenes::Get().Roots().size(), 2u) << "the lasting objects and the map";
}

TEST_F(DeveloperScenes, AResetAlsoForgetsWhatWasHeldInMemory) {
    Play("include veteran\nscene DevPanel\nwait 0.1");
    // The values below are set once the panel is running and live in static members. Loading
    // another scene would not clear them, so the reset itself has to.
    LocalData::Coins = 700;
    InventoryScript::Init();
    InventoryScript::AddToInventory(InventoryScript::DropCat(9, ItemId::kSniper, true));

    Play("tap ResetGame\nuntil scene Map\nexpect saved pension_tutor_complete absent");
    EXPECT_EQ(LocalData::Coins, 0);
    EXPECT_TRUE(InventoryScript::catsInventory.itemsList.empty());
    // A new game is not quite empty: it owns one hull.
    EXPECT_EQ(InventoryScript::hullsInventory.itemsList.size(), 1u);
}

TEST_F(DeveloperScenes, AWeaponThatNobodyHoldsFiresToTheRight) {
    Play("scene AimTest\nwait 0.1");
    ASSERT_TRUE(pilot.WaitUntil([] {
        const auto* shot = engine::Scenes::Get().Find<EnemyShotScript>();
        // Find returns null until the first shot exists, and a shot counts once it is to the right
        // of the origin.
        return shot && shot->Owner().Position().x > 0;
    }));
}

TEST(MailForm, MasksThePasswordSendsAndRemembersTheLetter) {
    const TempFolder folder;
    const pilot::PilotSettings settings{.dataFolder = folder.Path() / "data"};
    const auto named = [](std::string_view name) { return engine::Scenes::Get().Find(name); };
    {
        // The inner block ends the first pilot before the second starts, so what the second shows
        // can come from nowhere but the data folder.
        pilot::Pilot first(settings);
        pilot::RunScript(first, "scene MailTest\ntap Password\ntype nip\ntap Letter\ntype Ahoy\ntap Send", "script");
        // The label shows one dot for each of the three letters, while the field keeps the real
        // text.
        EXPECT_EQ(named("Password/Typed")->Get<engine::Label>()->Markup(), "•••");
        EXPECT_EQ(named("Password")->Get<engine::TextField>()->Text(), "nip");
        EXPECT_FALSE(std::filesystem::is_empty(folder.Path() / "data/outbox"));
    }
    pilot::Pilot second(settings);
    pilot::RunScript(second, "scene MailTest\nwait 0.1", "script");
    EXPECT_EQ(named("Letter")->Get<engine::TextField>()->Text(), "Ahoy");
    // The password is deliberately expected to be missing, unlike the letter: it must not be
    // filled in again after a restart.
    EXPECT_EQ(named("Password")->Get<engine::TextField>()->Text(), "");
}

TEST_F(DeveloperScenes, EveryMailToAServerIsReportedEvenWhenSentAgainAtOnce) {
    const RawServer refusing(RawServer::Manner::Refuses);
    Play("scene MailTest\nwait 0.1");
    const auto field = [](std::string_view name) { return engine::Scenes::Get().Find(name)->Get<engine::TextField>(); };
    field("Server")->SetText("127.0.0.1");
    // The port is whatever follows the last colon of the origin.
    field("Port")->SetText(refusing.Origin().substr(refusing.Origin().rfind(':') + 1));
    Example& form = *engine::Scenes::Get().Find<Example>();

    testing::internal::CaptureStderr();
    form.sendEmail();
    field("Account")->SetText("mate@example.org");
    form.sendEmail();
    // Sent with no frame in between, so the mail before it is still under way. Each must still
    // bring its own report.
    form.sendEmail();
    // Steps let the game notice a result, and the sleep gives the connection real time: 100 frames
    // of 10 ms make at least a second.
    for (int frame = 0; frame < 100; ++frame) {
        pilot.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    int reports = 0;
    // Searching on from at + 1 moves past the match just counted, until nothing more is found.
    for (size_t at = log.find("Email not sent"); at != std::string::npos; at = log.find("Email not sent", at + 1))
        ++reports;
    EXPECT_EQ(reports, 3) << log;
}

}  // namespace
}  // namespace game
