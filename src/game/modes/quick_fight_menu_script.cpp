/*
 * Runs the screen before a hunt or an adventure. ShowPigHunt and ShowAdvanture choose the mode in
 * isPigHunt, which the texts, the collage and Fight then follow. Show lays out the stage, starts
 * loading the gameplay scene, makes sure that a hunt is drawn and brings in the pigs after a short
 * delay. An advertisement replaces the saved draw, and a routine then swaps the collage. Hide
 * stops whatever is still pending.
 */
#include "game/modes/quick_fight_menu_script.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "game/battle/player_script.h"
#include "game/harbor/customization_handler.h"
#include "game/modes/hunt_tokens.h"
#include "game/modes/level_complete_menu.h"
#include "game/online/analytics_events_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/loading_transition.h"
#include "game/shell/scene_order_handler.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/advanture_data.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"

namespace game {
namespace {

using engine::Localize;
using engine::Vec2;

constexpr float kPreviewDelay = 0.05f;  // seconds
constexpr int kTutorialCutout = 600;
constexpr Vec2 kTutorialHandOffset{-180, 22};
/// In a narrower or a lower view (world units) the ship shrinks, to keep to its half and clear of the top bar.
constexpr float kNarrowAspect = 1.7f, kLowView = 6;
/// The view, in world units, that the collage is laid out for. It grows with a larger one.
constexpr Vec2 kSmallestView{8.53f, 5.2f};

// Replaces the first occurrence only. Text without the placeholder stays as it is.
void Substitute(std::string& text, std::string_view placeholder, std::string_view value) {
    if (const size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
}

std::string LootboxTag(int level) { return fmt::format("<sprite=\"button_icons\" name=\"lootbox_lvl{}\">", level); }

std::string NextLevelUpText(int streak, int boxLevel) {
    constexpr int kWins = Constants::QuickfightWinStreakForBoxLvlUp;
    std::string text = Localize("Harbor_WinStreak_Tutorial");
    // The next multiple of kWins above the streak, by integer division. If kWins were 3, a streak
    // of 4 would give 6, and so would a streak of 3, because a milestone already reached points to
    // the next.
    Substitute(text, "%N%", std::to_string(kWins * (streak / kWins + 1)));
    Substitute(text, "%L1%", LootboxTag(boxLevel));
    Substitute(text, "%L2%", LootboxTag(boxLevel + 1));
    return text;
}

}  // namespace

ENGINE_COMPONENT(QuickFightMenuScript);

void QuickFightMenuScript::Describe(engine::Type<QuickFightMenuScript>& type) {
    using Self = QuickFightMenuScript;
    type.Extends<BaseUIMenu>();
    type.Field("FightBtn", &Self::FightBtn);
    type.Field("ChangePatternsForAdsBtn", &Self::ChangePatternsForAdsBtn);
    type.Field("playerContainer", &Self::playerContainer);
    type.Field("bgStuffAnimator", &Self::bgStuffAnimator);
    type.Field("enemiesCollageAnimator", &Self::enemiesCollageAnimator);
    type.Field("shipContainerAnimator", &Self::shipContainerAnimator);
    type.Field("adsBtnContentAnimator", &Self::adsBtnContentAnimator);
    type.Field("enemyCollageContainers", &Self::enemyCollageContainers);
    type.Field("titleTxt", &Self::titleTxt);
    type.Field("quickfightStreakCounter", &Self::quickfightStreakCounter);
    type.Field("streakToBoxLvlUpTooltip", &Self::streakToBoxLvlUpTooltip);
    type.Field("winStreakStuff", &Self::winStreakStuff);
    type.Field("quickFightTokens", &Self::quickFightTokens);
    type.Field("tokenEmpty", &Self::tokenEmpty);
    type.Field("tokenFull", &Self::tokenFull);
    type.Method("ShowPigHunt", &Self::ShowPigHunt);
    // Show and Hide use this name as a string in Call and Cancel, so a rename must reach all of
    // them.
    type.Method("ShowSpawnPreview", &Self::ShowSpawnPreview);
    type.Method("Fight", &Self::Fight);
    type.Method("ChangeEnemiesForAds", &Self::ChangeEnemiesForAds);
}

void QuickFightMenuScript::ShowPigHunt() {
    // Checked here as well as in Show, so that a screen already open keeps its mode.
    if (visible) return;
    isPigHunt = true;
    Show(false);
}

void QuickFightMenuScript::ShowAdvanture(int lvlNum) {
    if (visible) return;
    isPigHunt = false;
    LevelCompleteMenu::CurrentAdvantureNum = lvlNum;
    // Loaded before Show, whose delayed preview reads the adventure's pattern list.
    AdvantureData::LoadAdvantureData(lvlNum);
    Show(false);
}

void QuickFightMenuScript::Show(bool goingBack) {
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    ShowHuntTokens(quickFightTokens, tokenFull, tokenEmpty);
    ShowTexts();
    ArrangeStage();
    SetStageVisible(true);
    // Loading begins while the player still looks at the pigs. Fight has no load of its own and
    // only raises the loading screen.
    SceneOrderHandler::instance->LoadLevelAsync(kGameplayScene, false);

    // Must precede the preview, which reads the saved patterns for a hunt. If a draw is already
    // saved, this changes nothing.
    GenerateNextQuickFightPatterns();
    Call("ShowSpawnPreview", kPreviewDelay);

    adOffer.Listen();
    ChangePatternsForAdsBtn->Owner().SetActive(isPigHunt);
    // Also frees a fight button that was left locked when the screen was hidden during an
    // advertisement.
    UnlockButtons();
    if (EscHandlerMainMenu::InStartQuickFightTutor)
        escHandler->TutorBlackout->PointAt(FightBtn->Owner(), kTutorialCutout, TutorialBlackout::kFromAboveLeft,
                                           kTutorialHandOffset);
}

void QuickFightMenuScript::Hide() {
    if (!visible) return;
    // The listener, the routine and the delayed call all end here. Any of them could otherwise
    // fill the collage or free buttons on a screen that is closed.
    adOffer.StopListening();
    changingEnemies.Stop();
    Cancel("ShowSpawnPreview");
    BaseUIMenu::Hide();
    MainMenu()->customizationHandler->ReturnOnScreenShipToDefaultPos();
    SetStageVisible(false);
}

// The pigs and the background stay until now, so that they remain in view while the stage animates
// out.
void QuickFightMenuScript::BeforeDeactivateSelf() {
    DespawnEnemiesPreview();
    bgStuffAnimator->Owner().SetActive(false);
}

void QuickFightMenuScript::ShowTexts() {
    titleTxt->SetText(isPigHunt ? Localize("Harbor_quickfight")
                                : fmt::format("{} {}", Localize("level"), LevelCompleteMenu::CurrentAdvantureNum));
    winStreakStuff->SetActive(isPigHunt);
    if (isPigHunt) ShowStreak();
}

void QuickFightMenuScript::ShowStreak() {
    const int streak = LocalData::QuickFightStreak;
    quickfightStreakCounter->SetText(std::to_string(streak));

    const LootboxesInventory& boxes = InventoryScript::lootboxesInventory;
    const int slot = boxes.GetUpgradableLootboxIdx();
    // A negative slot means that no lootbox can be upgraded. The tooltip is then hidden with its
    // parent, and the list is not indexed.
    streakToBoxLvlUpTooltip->Owner().Parent()->SetActive(slot >= 0);
    if (slot >= 0) streakToBoxLvlUpTooltip->SetText(NextLevelUpText(streak, boxes.lootboxesList[slot].lvl));
}

void QuickFightMenuScript::ArrangeStage() {
    const engine::Rect view = engine::Camera::Main()->View();
    // A quarter of the width to either side is the middle of each half: a view 16 wide, centered
    // on 0, puts the ship at -4 and the collage at 4. The position comes from the view, so
    // repeated calls do not drift.
    const Vec2 size = view.Size(), middle{view.Center().x, playerContainer->Position().y}, aside{size.x / 4, 0};
    playerContainer->SetPosition(middle - aside);

    engine::Object& collage = enemiesCollageAnimator->Owner();
    collage.SetPosition(middle + aside);
    // The tighter side decides. A view of 17.06 by 7.8 gives ratios of 2 and 1.5, so the collage
    // is scaled by 1.5.
    collage.SetLocalScale(std::min(size.x / kSmallestView.x, size.y / kSmallestView.y));

    CustomizationHandler& shipwright = *MainMenu()->customizationHandler;
    const Vec2 draught = shipwright.onScreenShip ? shipwright.onScreenShip->MooredPosition() : Vec2{};
    // A view of 12 by 8 is cramped by its aspect of 1.5, and one of 10 by 5 by its height; 16 by 9
    // is neither.
    const bool cramped = size.x / size.y < kNarrowAspect || size.y < kLowView;
    // Needs the container at its new place, so it follows the move above.
    shipwright.MoveOnScreenShipToPos(playerContainer->Position() + draught, cramped);
}

void QuickFightMenuScript::SetStageVisible(bool shown) {
    // Only switching on happens here. Switching off waits for BeforeDeactivateSelf, or the
    // background would vanish before its animation.
    if (shown) bgStuffAnimator->Owner().SetActive(true);
    bgStuffAnimator->SetBool("visible", shown);
    enemiesCollageAnimator->SetBool("visible", shown);
    shipContainerAnimator->SetBool("pighunt_visible", shown);
}

void QuickFightMenuScript::Fight() {
    // Reads and clears the tutorial flag in one step, so the blackout is lifted once.
    if (std::exchange(EscHandlerMainMenu::InStartQuickFightTutor, false)) escHandler->TutorBlackout->Hide();
    escHandler->topPanel->SetVisibility(false);
    LocalData::FightMode = isPigHunt ? Fight::kPigHunt : Fight::kAdventure;
    if (LocalData::FirstQuickfightStart.RaiseOnce()) {
        AnalyticsEventsHandler::DesignEventGA("Progress:Quick_Fight_Tutor:QuickFightTutorStartBtnPressed");
        AnalyticsEventsHandler::DesignEvent("Tutorials", "PigHunt", "PigHuntStartBtnPressed", true, true);
    }
    // Stays set until the fight is settled; leaving through the pause menu clears it.
    if (isPigHunt) LocalData::UnfinishedQuickFight = true;
    escHandler->LoadingScreen->Show();
    // This method does not call Hide, so the offer has to be silenced here.
    adOffer.StopListening();
    engine::KillAllTweens();
}

void QuickFightMenuScript::ChangeEnemiesForAds() {
    // If no advertisement starts, the buttons stay usable. Otherwise both are locked until it
    // closes, and after a finished one until the new pigs are in place.
    if (!adOffer.Watch(AdPlacement::kChangePigs)) return;
    FightBtn->interactable = ChangePatternsForAdsBtn->interactable = false;
}

void QuickFightMenuScript::DrawNewPigs() {
    // Emptying the list is what allows a new draw, because the generator returns early while one
    // is saved.
    LocalData::QuickFightPatterns = std::vector<std::string>();
    GenerateNextQuickFightPatterns();
}

void QuickFightMenuScript::RealAdsCloseHandler(bool finished) {
    if (!finished) return UnlockButtons();
    // The handle is kept so that Hide can stop the swap midway.
    changingEnemies = Start(ChangeEnemiesSequence());
}

engine::Routine QuickFightMenuScript::ChangeEnemiesSequence() {
    constexpr float kCollageAway = 0.2f;  // seconds
    enemiesCollageAnimator->SetBool("visible", false);
    co_await engine::RealSeconds(kCollageAway);
    enemiesCollageAnimator->SetBool("visible", true);
    co_await engine::RealSeconds(kPreviewDelay);
    ShowSpawnPreview();
    UnlockButtons();
}

void QuickFightMenuScript::UpdateAdsButton() {
    const bool ready = AdOffer::Ready();
    // Tied to the fight button, so that an offer becoming ready in the middle of a swap does not
    // unlock this one early.
    ChangePatternsForAdsBtn->interactable =
        ready && FightBtn->interactable && !EscHandlerMainMenu::InStartQuickFightTutor;
    AdOffer::ShowReadiness(*adsBtnContentAnimator);
}

void QuickFightMenuScript::UnlockButtons() {
    // Set first, because UpdateAdsButton reads it.
    FightBtn->interactable = true;
    UpdateAdsButton();
}

}  // namespace game
