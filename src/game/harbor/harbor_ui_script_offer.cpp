/*
 * Runs the timed special offer on the harbor screen, from choosing the pack to counting down its
 * seconds. `HasActiveSpecPack` both answers and acts: it opens a new offer once the last has run
 * out, and stores the time left in `secToStarterPackEnd`. `ShowStarterPackBtnIfAvailible` relies
 * on that value for the button's timer, and `UpdateTimers` then takes a second off per tick
 * without asking for the server time again.
 */
#include "engine/text/label.h"
#include "game/harbor/customization_screen.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/time_texts.h"
#include "game/shell/ui_top_panel.h"
#include "game/shop/special_pack.h"
#include "game/shop/starter_pack_menu_script.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Registry = EscHandlerMainMenu;

/// Each of the first leagues has a pack of its own.
int PackOfLeague() { return LocalData::AvatarLvl - 1; }

/// Whoever has bought a pack is left in peace for that league and the next.
bool LeagueHasPackToOffer() {
    // Level 1 gives pack 0, which has no pack before it to look up. If pack 2 is bought at level
    // 3, level 4 offers nothing because of `boughtLast`, and level 5 offers pack 4.
    const int pack = PackOfLeague();
    const bool boughtLast = pack > 0 && LocalData::GetIsStarterPurchased(pack - 1);
    return LocalData::Prestige == 0 && !LocalData::GetIsStarterPurchased(pack) && !boughtLast;
}

}  // namespace

bool HarborUIScript::HasActiveSpecPack() {
    if (!LeagueHasPackToOffer()) {
        starterPackStuff->SetActive(false);
        return false;
    }
    const BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    // These conditions merely put the offer off, so the button's state is left alone. The sync
    // test must come before the server time is used below.
    if (!LocalData::HullFuseTutorComplete || Registry::InCatFuseTutorial || !backend.TimeSynced() ||
        escHandler->topPanel->IsSettingsOpened())
        return false;

    // The pack is fixed when its time starts, so a change of league does not swap the pack of a
    // running offer.
    if (OfferSecondsLeft(backend.ServerTime()) <= 0) {
        LocalData::CurrentVisibleSpecPack = PackOfLeague();
        LocalData::StarterPackStartTime = backend.ServerTime();
    }
    secToStarterPackEnd = OfferSecondsLeft(backend.ServerTime());
    return true;
}

void HarborUIScript::ShowStarterPackBtnIfAvailible() {
    const bool inTutorial = InOpeningTutorial() || CustomizationScreen::inExitShipyardTutorial ||
                            Registry::InDailyMissionTutorial || Registry::InGetItemTutorial ||
                            Registry::InContrTutorial;
    // `HasActiveSpecPack` has to stay last, since it may start the clock: a player who is in a
    // tutorial or on another screen must not lose time from an offer they can't see.
    if (inTutorial || !LocalData::PensionTutorComplete || !visible || !HasActiveSpecPack()) return;
    starterPackStuff->SetActive(true);
    starterPackTimer->SetText(FormatTimeSpan(secToStarterPackEnd));
    SetAnimatorBool("starter_btn_visible", true);
}

void HarborUIScript::OnStarterPackBtnClick() {
    if (LocalData::GetIsStarterPurchased(LocalData::CurrentVisibleSpecPack))
        starterPackStuff->SetActive(false);
    else
        OpenStarterPack();
}

bool HarborUIScript::OpenStarterPack() {
    const std::string introduction = "before_starter_tutor";
    if (DialogsMenu::IsComplete(introduction)) {
        MainMenu()->StarterPack->Show(false);
        return true;
    }
    DialogsMenu::SetStarterTutorDialogFlag();
    escHandler->dialogsMenu->ShowMapDialog(introduction);
    return false;
}

void HarborUIScript::RestartTimer() {
    // Without this, a second call could leave two repetitions running, and the timer would lose
    // two seconds in each one.
    Cancel("UpdateTimers");
    Repeat("UpdateTimers", 1, 1);
}

void HarborUIScript::UpdateTimers() {
    // At 0 the count rests, so the button is told to slide away once, on the step from 1 to 0.
    if (secToStarterPackEnd <= 0) return;
    if (--secToStarterPackEnd > 0)
        starterPackTimer->SetText(FormatTimeSpan(secToStarterPackEnd));
    else
        SetAnimatorBool("starter_btn_visible", false);
}

}  // namespace game
