/*
 * Presents a won fight, then offers its reward, sharing and the way out. Show branches on the
 * fight mode: a league run replays its climb, while a hunt or an adventure is settled, if it was
 * not yet, and then fills its bar; both paths end in ShowReward. That passes the content of
 * earnedRewards to the reward screen and empties it, so a further call with nothing left brings up
 * the exit button. Going back to the screen repeats none of this.
 */
#include "game/modes/level_complete_menu.h"

#include "engine/render/bitmap.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/battle/gameplay_generator.h"
#include "game/modes/token_counter.h"
#include "game/online/analytics_events_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/missions_controller_script.h"
#include "game/shell/esc_handler.h"
#include "game/shell/scene_order_handler.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"
#include "platform/device/device.h"
#include "platform/settings/settings.h"
#include "platform/sharing/album.h"

namespace game {
namespace {

const engine::Picture& PictureOfFight() {
    GameplayGenerator& driver = *SpecialEffectsHelper::generator;
    driver.TekeScreenshot();  // in case the fight ended before its picture was due
    return *driver.screenshotTexture;
}

std::string ShareText() {
    std::string text(engine::Localize("Win_Share_Text"));
    const std::string link = platform::Settings::Get().Get("storePageUrl");
    return link.empty() ? text : text + " " + link;
}

}  // namespace

ENGINE_COMPONENT(LevelCompleteMenu);

void LevelCompleteMenu::Describe(engine::Type<LevelCompleteMenu>& type) {
    type.Extends<FightResultMenu>();
    type.Field("leagueTableScroll", &LevelCompleteMenu::leagueTableScroll);
    type.Field("pigHuntTokensContainer", &LevelCompleteMenu::pigHuntTokensContainer);
    type.Field("starsRect", &LevelCompleteMenu::starsRect);
    type.Field("noSpaceForLootboxPrompt", &LevelCompleteMenu::noSpaceForLootboxPrompt);
    type.Field("scorePercentFill", &LevelCompleteMenu::scorePercentFill);
    type.Field("screenshotPreview", &LevelCompleteMenu::screenshotPreview);
    type.Field("comboLabel", &LevelCompleteMenu::comboLabel);
    // Show and FillHpBar give DespawnLvl and ShowReward to Call as strings, so renaming either
    // method means changing those strings too.
    type.Method("DespawnLvl", &LevelCompleteMenu::DespawnLvl);
    type.Method("ShowReward", &LevelCompleteMenu::ShowReward);
    type.Method("ShareRecord", &LevelCompleteMenu::ShareRecord);
    type.Method("GoToMainMenu", &LevelCompleteMenu::GoToMainMenu);
}

void LevelCompleteMenu::Show(bool goingBack) {
    if (visible) return;
    escHandler->topPanel->SetSettingsBtnVisibility(true);
    BaseUIMenu::Show(goingBack);
    if (goingBack) return;

    Singletons::Get<SfxManager>()->PlayWinSound();
    ShowFormOfFightMode();
    if (InLeagueRun()) {
        ShowLeagueRun();
    } else {
        SettlePigFight();
        ShowPigFight();
    }
    ShowScreenshot();
    // The level goes only after the screen's transition time, and after ShowScreenshot, which may
    // still need the level for its picture.
    Call("DespawnLvl", visibilityChangeDuration);
}

void LevelCompleteMenu::SpawnCoin() {
    // Counted before Recount, because the function that Purse was opened with reads this counter.
    ++CoinsSpawned;
    Purse.Recount();
}

void LevelCompleteMenu::PickUpCoin() {
    ++CoinsPickup;
    Purse.Recount();
}

// The square at the picture's left end, where the player's ship is.
void LevelCompleteMenu::ShowScreenshot() {
    const engine::Picture& picture = PictureOfFight();
    const engine::Vec2 size = picture.Bounds().Size();
    // The crop is in fractions of the picture: 1600 by 800 gives a width of 0.5, which leaves 800
    // by 800. For a picture taller than wide the ratio is clamped to 1, and the full width stays.
    screenshotPreview->picture = picture.Cropped({{0, 0}, {engine::Clamp01(size.y / size.x), 1}});
}

void LevelCompleteMenu::DespawnLvl() { SpecialEffectsHelper::generator->DespawnLevel(); }

void LevelCompleteMenu::ShowReward() {
    if (earnedRewards.empty()) return ShowToMainMenuButton();

    DropPreviewMenu& screen = *escHandler->dropMenu;
    int coins = 0, rubies = 0, batteries = 0;
    // Currencies of all entries are summed into one drop, so an entry of 50 rubies and one of 120
    // coins show together, while cats, hulls and boxes get a card each.
    for (const RewardEntry& entry : std::exchange(earnedRewards, {})) {
        if (!entry.cat.IsEmpty()) screen.AddCard(entry.cat);
        if (!entry.hull.IsEmpty()) screen.AddCard(entry.hull);
        if (!entry.box.name.empty()) screen.AddCard(entry.box);
        coins += entry.coins;
        rubies += entry.rubies;
        batteries += entry.stars;
    }
    screen.SetCurrencyDrop(coins, rubies, 0, batteries, !doubleBlocked, true);
    screen.Show(false);
}

void LevelCompleteMenu::ShowToMainMenuButton() {
    // The map starts loading as the button comes up, so GoToMainMenu has only to leave the battle.
    SceneOrderHandler::instance->LoadLevelAsync(kMapScene, false);
    leagueTableScroll->SetEnabled(true);
    SetAnimatorBool("exit_btn_visible", true);
}

void LevelCompleteMenu::GoToMainMenu() {
    escHandler->topPanel->SetSettingsBtnVisibility(false);
    LeaveBattle();
}

void LevelCompleteMenu::ShareRecord() {
    Start(ShareScreenshot());
    // Each tap shares, but the mission is credited once, at the tap and not when the file is
    // ready. An adventure credits no mission.
    if (std::exchange(shareScreenshotMissionIncremented, true) || LocalData::FightMode == Fight::kAdventure) return;
    MissionsControllerScript::IncrementMissionProgressIfActive(
        InLeagueRun() ? "Mission_Regatta_Screenshot_Share" : "Mission_PigHunt_Screenshot_Share", 1);
}

// Drawing the picture and packing it are slow, so each has a frame to itself.
engine::Routine LevelCompleteMenu::ShareScreenshot() {
    // The saved file is reused by later shares. A failed save leaves it empty and ends the routine
    // before the event is reported, so the next tap tries again.
    if (!screenshot) {
        co_await engine::NextFrame();
        const engine::Bitmap pixels = PictureOfFight()->texture.Load();
        co_await engine::NextFrame();
        screenshot = platform::Album::Get().Save(DateTime::Now().Format("%Y-%m-%d-%H%M%S.png"), EncodePng(pixels));
        if (!screenshot) co_return;
    }
    co_await engine::NextFrame();
    AnalyticsEventsHandler::DesignEvent("ScreenshotShared", "LeagueNumber", LocalData::AvatarLvl, true, true);
    platform::Device::Get().Share(ShareText(), *screenshot);
}

}  // namespace game
