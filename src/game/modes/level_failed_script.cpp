#include "game/modes/level_failed_script.h"

#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/battle/gameplay_generator.h"
#include "game/modes/fight_reports.h"
#include "game/modes/fight_rewards.h"
#include "game/modes/league_table.h"
#include "game/modes/level_complete_menu.h"
#include "game/online/analytics_events_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/shell/esc_handler.h"
#include "game/shell/scene_order_handler.h"
#include "game/shell/singletons.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"
#include "game/world/special_effects_helper.h"

namespace game {

using Analytics = AnalyticsEventsHandler;

ENGINE_COMPONENT(LevelFailedScript);

void LevelFailedScript::Describe(engine::Type<LevelFailedScript>& type) {
    type.Extends<FightResultMenu>();
    type.Field("leagueTitle", &LevelFailedScript::leagueTitle);
    type.Field("toMapBtnRect", &LevelFailedScript::toMapBtnRect);
    type.Field("restartBtn", &LevelFailedScript::restartBtn);
    type.Method("ShowOkButton", &LevelFailedScript::ShowOkButton);
    type.Method("ShowReward", &LevelFailedScript::ShowReward);
    type.Method("ToMainMenu", &LevelFailedScript::ToMainMenu);
    type.Method("RestartButtonPressed", &LevelFailedScript::RestartButtonPressed);
}

void LevelFailedScript::Show(bool goingBack) {
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    SetAnimatorBool(goingBack ? "stage2visible" : "stage1visible", true);
    if (goingBack) return;

    Singletons::Get<SpecialEffectsHelper>()->StopTimeSlowing();
    SpecialEffectsHelper::SlowMotion(0);
    ShowFormOfFightMode();
    Call("ShowOkButton", visibilityChangeDuration);

    switch (LocalData::FightMode) {
        case Fight::kAdventure: SettleAdventure(); break;
        case Fight::kPigHunt: SettlePigHunt(); break;
        default: SettleDuel();
    }
    GrantConsolation();
}

void LevelFailedScript::SettleAdventure() {
    const int level = LevelCompleteMenu::CurrentAdvantureNum;
    Analytics::TrackProgressionFailed(fmt::format("Adventure{}", level));
    Analytics::DesignEvent("Adventure", "LevelFaild", level, true, true);
    ReportControls("Adventure", level);
    ReportCoinCollect("Adventure", level, escHandler->lvlComplete->CoinsPickup);
}

void LevelFailedScript::SettlePigHunt() {
    const int league = LocalData::AvatarLvl;
    Analytics::TrackProgressionFailed(fmt::format("QuickFight{}", league));
    Analytics::DesignEvent("Fights", "PigHunt", "PigHuntFail", league, true, true);
    LocalData::QuickFightStreak = 0;
    LocalData::UnfinishedQuickFight = false;
}

void LevelFailedScript::SettleDuel() {
    constexpr float kRoomForTable = 200;
    const int league = LocalData::AvatarLvl;
    Analytics::TrackProgressionFailed(fmt::format("League{}", league));
    Analytics::DesignEvent("Fights", "Regatta", "RegattaFail", league, true, true);
    ReportControls("Regatta", league);
    ReportCoinCollect("Regatta", league, escHandler->lvlComplete->CoinsPickup);
    LocalData::UnfinishedLeagueFight = false;

    leagueTitle->SetText(engine::Localize("loss_league", league));
    table->ShowOwnLeague(LocalData::CurrentPlaceInLeague);
    table->ScrollToPlayer(1);
    MoveOkButton(-kRoomForTable);
    if (LocalData::ContrTutorOpponentSwapped && !LocalData::ContrTutorComplete) MakeUpForCounterTutorial();
}

// This duel is meant to be lost, and cannot be won without a visit to the shipyard.
void LevelFailedScript::MakeUpForCounterTutorial() {
    LocalData::DiedFromContrTutorOpponent = true;
    restartBtn->SetActive(false);
    toMapBtnRect->SetAnchoredPosition({0, toMapBtnRect->AnchoredPosition().y});

    const ShipSetupData* opponent = GameplayGenerator::OpponentRecord();
    for (const InventoryItem& item : GrantCounterPack(opponent ? opponent->ShipId : ItemId::kNone))
        escHandler->dropMenu->AddCard(item);
}

void LevelFailedScript::GrantConsolation() {
    constexpr float kRate = 0.05f;
    const LevelCompleteMenu& counters = *escHandler->lvlComplete;
    const int shares = InLeagueRun() ? counters.CoinsSpawned : GameplayGenerator::EnemiesInLvlCount;
    PigHuntData::LoadLevelData(LocalData::AvatarLvl);
    const int coins = FightCoins(PigHuntData::PiastresAmount, shares, counters.CoinsPickup, kRate);
    LocalData::Coins += coins;
    escHandler->dropMenu->SetCurrencyDrop(coins, 0, 0, 0, true);
}

void LevelFailedScript::ShowReward() {
    if (!visible) return;
    escHandler->dropMenu->ShowDark();
    SetAnimatorBool("ok_btn_visible", false);
}

void LevelFailedScript::ShowSecondStage() {
    SetAnimatorBool("stage1visible", false);
    SetAnimatorBool("stage2visible", true);
}

void LevelFailedScript::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    for (const char* flag : {"stage1visible", "stage2visible", "ok_btn_visible"}) SetAnimatorBool(flag, false);
}

void LevelFailedScript::ToMainMenu() { LeaveFor(kMapScene); }

void LevelFailedScript::RestartButtonPressed() { LeaveFor(kGameplayScene); }

void LevelFailedScript::LeaveFor(const char* scene) {
    SceneOrderHandler::instance->LoadLevelAsync(scene, false);
    LeaveBattle();
    Hide();
}

}  // namespace game
