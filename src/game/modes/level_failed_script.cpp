/*
 * Settles a lost fight and shows it, with the coins it still brings and the ways to the map or
 * into another try. Show first has SettleLoss clear the fight's flags and open Purse, then one
 * method per fight mode makes its reports, and after that Purse is closed and its sum handed to
 * the reward screen. The counters and Purse belong to the win screen, escHandler->lvlComplete,
 * which keeps them for a loss too. Both exits run through LeaveFor.
 */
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
#include "game/rewards/drop_preview_item.h"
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
    // Coming back lands on the second stage at once, and the return below keeps the loss from
    // being reported and shown as new again.
    SetAnimatorBool(goingBack ? "stage2visible" : "stage1visible", true);
    if (goingBack) return;

    Singletons::Get<SpecialEffectsHelper>()->StopTimeSlowing();
    SpecialEffectsHelper::SlowMotion(0);
    ShowFormOfFightMode();
    Call("ShowOkButton", visibilityChangeDuration);

    // Must precede the switch and Purse.Close: ShowDuel reads the counterPack that is filled here,
    // and the purse has to be opened before it is closed.
    SettleLoss();
    switch (LocalData::FightMode) {
        case Fight::kAdventure: ShowAdventure(); break;
        case Fight::kPigHunt: ShowPigHunt(); break;
        default: ShowDuel();
    }
    const int coins = escHandler->lvlComplete->Purse.Close();
    DropPreviewItem::ReportDoubleReward(Currency::Coins, coins);
    escHandler->dropMenu->SetCurrencyDrop(coins, 0, 0, 0, true, true);
}

void LevelFailedScript::SettleLoss() {
    if (std::exchange(settled, true)) return;
    if (LocalData::FightMode == Fight::kPigHunt) {
        LocalData::QuickFightStreak = 0;
        LocalData::UnfinishedQuickFight = false;
    }
    if (InLeagueRun()) {
        LocalData::UnfinishedLeagueFight = false;
        // This duel is meant to be lost, and cannot be won without a visit to the shipyard.
        if (LocalData::ContrTutorOpponentSwapped && !LocalData::ContrTutorComplete) {
            LocalData::DiedFromContrTutorOpponent = true;
            const ShipSetupData* opponent = GameplayGenerator::OpponentRecord();
            // Without an opponent record the pack is asked for with ItemId::kNone. The items are
            // granted here and kept in counterPack, from which ShowCounterTutorialPack makes its
            // cards.
            counterPack = GrantCounterPack(opponent ? opponent->ShipId : ItemId::kNone);
        }
    }

    // A loss hands this rate to FightCoins, where a won hunt or adventure leaves the argument out.
    constexpr float kRate = 0.05f;
    LevelCompleteMenu& counters = *escHandler->lvlComplete;
    const bool byCoins = InLeagueRun();
    const int pigs = GameplayGenerator::EnemiesInLvlCount;
    // PiastresAmount is read after this load, which picks the data by the player's league. It is
    // used in every mode, adventures included.
    PigHuntData::LoadLevelData(LocalData::AvatarLvl);
    const float worth = PigHuntData::PiastresAmount;
    // The function holds counters by reference so that a recount sees the current coins; as Purse
    // is a member of that same object, the reference stays valid as long as the purse. A duel
    // measures by the coins spawned, the other modes by the number of pigs.
    counters.Purse.Open(
        [=, &counters] {
            return FightCoins(worth, byCoins ? counters.CoinsSpawned : pigs, counters.CoinsPickup, kRate);
        },
        0, true);
}

void LevelFailedScript::ShowAdventure() {
    const int level = LevelCompleteMenu::CurrentAdvantureNum;
    Analytics::TrackProgressionFailed(fmt::format("Adventure{}", level));
    Analytics::DesignEvent("Adventure", "LevelFaild", level, true, true);
    ReportControls("Adventure", level);
    ReportCoinCollect("Adventure", level, escHandler->lvlComplete->CoinsPickup);
}

void LevelFailedScript::ShowPigHunt() {
    const int league = LocalData::AvatarLvl;
    Analytics::TrackProgressionFailed(fmt::format("QuickFight{}", league));
    Analytics::DesignEvent("Fights", "PigHunt", "PigHuntFail", league, true, true);
}

void LevelFailedScript::ShowDuel() {
    constexpr float kRoomForTable = 200;
    const int league = LocalData::AvatarLvl;
    Analytics::TrackProgressionFailed(fmt::format("League{}", league));
    Analytics::DesignEvent("Fights", "Regatta", "RegattaFail", league, true, true);
    ReportControls("Regatta", league);
    ReportCoinCollect("Regatta", league, escHandler->lvlComplete->CoinsPickup);

    leagueTitle->SetText(engine::Localize("loss_league", league));
    // A loss leaves the place as it was, so the table shows the current one and needs no replay.
    table->ShowOwnLeague(LocalData::CurrentPlaceInLeague);
    table->ScrollToPlayer(1);
    MoveOkButton(-kRoomForTable);
    if (!counterPack.empty()) ShowCounterTutorialPack();
}

void LevelFailedScript::ShowCounterTutorialPack() {
    // With restarting ruled out, the map button is moved to x 0 at its old height. The cards are
    // added before Show sets the currency drop, and ShowReward later presents both.
    restartBtn->SetActive(false);
    toMapBtnRect->SetAnchoredPosition({0, toMapBtnRect->AnchoredPosition().y});
    for (const InventoryItem& item : counterPack) escHandler->dropMenu->AddCard(item);
}

void LevelFailedScript::ShowReward() {
    // A call that comes after Hide is ignored.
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
    // All three are lowered whichever stage was showing, so the next Show starts with none of them
    // set.
    for (const char* flag : {"stage1visible", "stage2visible", "ok_btn_visible"}) SetAnimatorBool(flag, false);
}

void LevelFailedScript::ToMainMenu() { LeaveFor(kMapScene); }

void LevelFailedScript::RestartButtonPressed() { LeaveFor(kGameplayScene); }

void LevelFailedScript::LeaveFor(const char* scene) {
    // Loading starts at the tap, because the scene depends on the button pressed; the win screen
    // has a single destination and loads it ahead.
    SceneOrderHandler::instance->LoadLevelAsync(scene, false);
    LeaveBattle();
    Hide();
}

}  // namespace game
