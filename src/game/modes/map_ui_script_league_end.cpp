/*
 * Plays the end of a league on the map. ShowLeagueEnd draws the starting point, MoveToNextLeague
 * sails on, and ShowStuffAfterLeagueEnd deals out dialog, unlocks and prize until EndSequence.
 * Steps follow one another through delayed calls by method name and through the end of a voyage,
 * so a renamed method needs its strings changed too. While inSequence is set, ShowLeagueEnd
 * refuses a second start. The stored league number is the claim to the prize.
 */
#include "game/harbor/customization_handler.h"
#include "game/harbor/prestige_confirm_menu.h"
#include "game/modes/league_end_menu_script.h"
#include "game/modes/league_prizes.h"
#include "game/modes/map_lvl_circle.h"
#include "game/modes/map_scene_manager.h"
#include "game/modes/map_ui_script.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"

namespace game {
namespace {

/// Nothing more is owed for the league that ended last.
void ForgetLeagueResult() {
    constexpr int kNoResult = -1;
    LocalData::PrevLeagueResultNumb = kNoResult;
    LocalData::PrevLeagueResultPlace = kNoResult;
}

}  // namespace

// Passing false resets the four flags only. The touch lock, the hidden buttons and the top panel
// are not undone here.
void MapUIScript::SetInSequence(bool running) {
    inSequence = HardBackButtonBlocked = running;
    BackButtonVisible = ShopButtonVisible = !running;
    if (!running) return;
    DisableTouch();
    ShowButtons(false);
    escHandler->topPanel->SetBackButtonVisibility(false);
    escHandler->topPanel->SetAddCurrencyBtnVisibility(false);
}

void MapUIScript::ShowLeagueEnd() {
    if (inSequence) return;
    SetInSequence(true);
    BaseUIMenu::Show(false);

    const bool firstVisit = LocalData::LvlUp1Shown.RaiseOnce(), won = LocalData::PrevLeagueResult;
    // After a win the saved level is already the new one, so the map starts one league back to
    // have a move to play. Winning into league 4 draws it at 3; without a win it is drawn at 4.
    MapLvlCircle::CurrentLeague = LocalData::AvatarLvl - (won || firstVisit ? 1 : 0);
    RebuildMap();
    if (firstVisit) return Call("MoveToNextLeague", SettleTime());

    const int ended = LocalData::PrevLeagueResultNumb;
    if (MapLvlCircle* circle = CircleOf(ended)) circle->ShowPlace(LocalData::PrevLeagueResultPlace);
    // Kept in a member because the items are shown one at a time, in later steps.
    if (won) justUnlockedItems = LeagueUnlocks(ended);
    Call("ShowLeagueEndScreen", SettleTime());
}

void MapUIScript::ShowLeagueEndScreen() {
    MapSceneManager::mustShowLeagueEnd = false;
    MainMenu()->LeagueEndMenu->Show(false);
}

void MapUIScript::MoveToNextLeague() {
    const int league = LocalData::AvatarLvl;
    if (MapLvlCircle* leftBehind = CircleOf(league - 1)) leftBehind->OnLeagueCompleteAnimation();
    MapLvlCircle::CurrentLeague = league;
    // Beyond the last league there is only the fresh start: no voyage, no welcome and no prize yet. The result stays
    // stored, so that every visit offers the fresh start again and the first visit after it pays the prize in the new
    // first league.
    if (league >= kMaxLeague) return ShowPrestigeConfirm();
    mapUpdatedAfterLvlUp = false;
    SailTo(league).Then(*this, [this] { ShowStuffAfterLeagueEnd(); });
}

// Takes the first step still due and returns, so it has to be entered again after each one. With
// two unlocked items, two runs show a card each and the third goes on to the prize or the end.
void MapUIScript::ShowStuffAfterLeagueEnd() {
    SetInSequence(true);
    // Redraws once per voyage, however often this method is entered.
    if (!std::exchange(mapUpdatedAfterLvlUp, true)) RedrawCircles();

    // The win flag outlasts the grant. It is the number, set to -1 by ForgetLeagueResult, that
    // prevents a second prize.
    const bool won = LocalData::PrevLeagueResult, prizeDue = won && LocalData::PrevLeagueResultNumb >= 1;
    if (won && ShowLeagueEnterDialog()) return;
    if (!justUnlockedItems.empty()) return Call("ShowUnlockableScreen", kStepPause);
    prizeDue ? GrantLeagueWinLootbox() : EndSequence();
}

bool MapUIScript::ShowLeagueEnterDialog() {
    const std::string place = "LeagueEnter_" + std::to_string(LocalData::AvatarLvl);
    if (!escHandler->dialogsMenu->HasMapDialog(place)) return false;
    escHandler->dialogsMenu->ShowMapDialog(place, 0, true);
    return true;
}

void MapUIScript::ShowUnlockableScreen() {
    escHandler->dropMenu->AddCard(justUnlockedItems.front());
    justUnlockedItems.erase(justUnlockedItems.begin());
    DropPreviewMenu::InLvlUpSequence = true;
    escHandler->dropMenu->ShowUnlock();
}

void MapUIScript::GrantLeagueWinLootbox() {
    EscHandlerMainMenu& menus = *MainMenu();
    menus.customizationHandler->UpdateShip(true);
    // Rolled before the result is forgotten, since the roll needs the number of the league that
    // ended.
    const Lootbox box = RollLeagueWinLootbox(LocalData::PrevLeagueResultNumb, LocalData::AvatarLvl);
    // Within one frame, so that the prize and the end of the claim to it are saved together.
    ForgetLeagueResult();
    menus.TapOnOpenedLootboxMenu->SetLootbox(box, OpenLootboxMenuScript::kNoSlot, false, true);
    menus.TapOnOpenedLootboxMenu->Show(false);
}

void MapUIScript::EndSequence() {
    ForgetLeagueResult();
    // Outside the tutorial the sequence stays locked through the pause, until BackToHarbor
    // releases it.
    if (!EscHandlerMainMenu::InStartLeagueTutor) return Call("BackToHarbor", kStepPause);
    SetInSequence(false);
    PointAtFightButton();
}

void MapUIScript::BackToHarbor() {
    SetInSequence(false);
    Hide();
    escHandler->RemoveTopElementFromStack();
    MainMenu()->MapSceneMngr->ShowStuffAfterGameplay();
}

void MapUIScript::ShowPrestigeConfirm() { MainMenu()->PrestigeConfirm->Show(false); }

void MapUIScript::OnPrestigeConfirmed() {
    SetInSequence(true);
    SailTo(1).Then(*this, [this] { UpdateMapAfterPrestige(); });
}

// Reads the league from the saved level, which must already be the one after the prestige when the
// voyage ends.
void MapUIScript::UpdateMapAfterPrestige() {
    escHandler->topPanel->SetCurrentAvatarLvl(LocalData::AvatarLvl);
    escHandler->topPanel->UpdateNick();
    MapLvlCircle::CurrentLeague = LocalData::AvatarLvl;
    RedrawCircles();
    pendingForRewardCloseAfterPrestige = true;
    escHandler->dropMenu->Show(false);
}

void MapUIScript::OnPrestigeDismissed() {
    // Goes around EndSequence, so the stored result survives the refusal. The delay lets the
    // closing menu finish first.
    if (inSequence) Call("BackToHarbor", MainMenu()->PrestigeConfirm->visibilityChangeDuration);
}

}  // namespace game
