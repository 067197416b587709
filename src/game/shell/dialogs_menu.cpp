/*
 * Reads dialogs from markup into two shared maps, one for the map and one for fights, and plays
 * them line by line. ShowMapDialog and ShowFightDialog hand a pending dialog to
 * ShowDialogAfterDeley, which copies it, shows the menu and brings up the first line.
 * ProceedDialog then steps on, and after the last line stores a completion flag and hides the
 * menu. Once the hide is over, BeforeDeactivateSelf decides what follows.
 */
#include "game/shell/dialogs_menu.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/core/markup.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "game/modes/level_complete_menu.h"
#include "game/modes/map_ui_script.h"
#include "game/rewards/lootbox_info_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/input_nickname_menu.h"
#include "game/shell/singletons.h"
#include "game/shell/ui_top_panel.h"
#include "game/shop/starter_pack_menu_script.h"
#include "game/state/ids.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

constexpr float kTimeScaleRate = 1;

// The place "quickfight_start_3" gives "quickfight_start_3_dlg_complete". Players' saved progress
// hangs on this suffix: with another one, dialogs already read would play again.
std::string FlagKey(const std::string& place) { return place + "_dlg_complete"; }

// Any left_side other than "true" puts the speaker on the right, and a line without a mood gets 0.
DialogsMenu::DialogLine ReadLine(const engine::Element& line) {
    line.Allow({"phrase_key", "speaker_key", "left_side", "member", "mood"});
    const engine::Attribute* mood = line.Find("mood");
    return {.text = line["phrase_key"].value,
            .speaker = line["speaker_key"].value,
            .isLeft = line["left_side"].value == "true",
            .memberIndex = line["member"].Int(),
            .mood = mood ? mood->Choice({"calm", "happy", "angry", "shocked"}) : 0};
}

void ReadDialogs(const engine::Element& element) {
    // Any element that is not a dialog counts as a group, so dialogs may be nested at any depth.
    if (element.name != "dialog") {
        for (const engine::Element& child : element.children) ReadDialogs(child);
        return;
    }
    const std::string& place = element["place"].value;
    // The prefixes have to agree with the names FightPlace builds. A map place that began with
    // "league" would land among the fight dialogs, where HasMapDialog does not look.
    const bool inFight = place.starts_with("quickfight") || place.starts_with("league");
    const auto [entry, isNew] = (inFight ? DialogsMenu::fightDialogs : DialogsMenu::mapDialogs).try_emplace(place);
    if (!isNew) element.Fail(fmt::format("the place '{}' has a dialog already", place));
    for (const engine::Element& line : element.children) entry->second.push_back(ReadLine(line));
}

// The speaker is compared by address, so the side it does not belong to is hidden completely.
void ShowOnly(const std::vector<engine::Ref<engine::Object>>& portraits, const engine::Object* speaker) {
    for (const auto& portrait : portraits) portrait->SetActive(portrait.Get() == speaker);
}

}  // namespace

ENGINE_COMPONENT(DialogsMenu);

void DialogsMenu::Describe(engine::Type<DialogsMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("mapDialogMenu", &DialogsMenu::mapDialogMenu);
    type.Field("leftSpeechText", &DialogsMenu::leftSpeechText);
    type.Field("rightSpeechText", &DialogsMenu::rightSpeechText);
    type.Field("leftSpeaker", &DialogsMenu::leftSpeaker);
    type.Field("rightSpeaker", &DialogsMenu::rightSpeaker);
    type.Field("leftDialogMembers", &DialogsMenu::leftDialogMembers);
    type.Field("rightDialogMembers", &DialogsMenu::rightDialogMembers);
    type.Method("ProceedDialog", &DialogsMenu::ProceedDialog);
}

void DialogsMenu::LoadDialogs() {
    // The flag is what keeps a second call from reading the file again and failing on places that
    // are already in the maps.
    if (!std::exchange(dialogsLoaded, true)) ReadDialogs(engine::LoadMarkup("data/Dialogs.xml"));
}

bool DialogsMenu::IsComplete(const std::string& place) { return platform::KeyValueStore::Get().Has(FlagKey(place)); }

void DialogsMenu::ForgetComplete(const std::string& place) { platform::KeyValueStore::Get().Delete(FlagKey(place)); }

bool DialogsMenu::IsPending(const Dialogs& family, const std::string& place) {
    LoadDialogs();
    return family.contains(place) && !IsComplete(place);
}

// At the end of a league fight with an avatar level of 4 this gives "league_fight_end_4".
std::string DialogsMenu::FightPlace(FightMoment moment) {
    return fmt::format("{}_{}_{}", LocalData::FightMode == Fight::kLeague ? "league_fight" : "quickfight",
                       moment == FightMoment::Start ? "start" : "end", LocalData::AvatarLvl.Get());
}

void DialogsMenu::Init() {
    // SetProceedAllowed needs the button. Show runs Init before the countdown starts, so it is
    // there in time.
    proceedButton = Owner().Get<engine::Button>();
    BaseUIMenu::Init();
}

bool DialogsMenu::HasMapDialog(const std::string& place) const { return IsPending(mapDialogs, place); }
bool DialogsMenu::HaveStartDialog() const { return IsPending(fightDialogs, FightPlace(FightMoment::Start)); }
bool DialogsMenu::HaveEndDialog() const { return IsPending(fightDialogs, FightPlace(FightMoment::End)); }

void DialogsMenu::ShowMapDialog(const std::string& place, float deley, bool newLeague) {
    // A dialog asked for while another is up is dropped, not queued, but it stays pending because
    // its flag is not set.
    if (visible || !HasMapDialog(place)) return;
    newLeagueDialog = newLeague;
    // A screen that is hidden and shown again moves on to its next tutorial step. The league map has to stay up.
    fullScreen = !newLeague;
    ShowDialogAfterDeley(place, mapDialogs.at(place), deley);
}

void DialogsMenu::ShowStartDialog() { ShowFightDialog(FightMoment::Start); }
void DialogsMenu::ShowEndDialog() { ShowFightDialog(FightMoment::End); }

void DialogsMenu::ShowFightDialog(FightMoment moment) {
    const std::string place = FightPlace(moment);
    if (visible || !IsPending(fightDialogs, place)) return;
    // ContinueFight reads this after the hide to tell a start dialog from an end dialog.
    currentGameplayType = moment;
    ShowDialogAfterDeley(place, fightDialogs.at(place), kProceedDelay);
    // The menu's own waits count real time, so they run on while the game is slowed.
    Singletons::Get<SpecialEffectsHelper>()->SlowTimeScale(kTimeScaleRate, false);
}

void DialogsMenu::ShowDialogAfterDeley(const std::string& place, const Dialog& dialog, float deley) {
    currentDialogKey = place;
    currentDialog = dialog;
    dialogPhraseIter = -1;
    Show(false);
    // A countdown left from an earlier dialog would unlock the button too soon.
    proceedCountdown.Stop();
    proceedCountdown = Start(EnableProceedBtn(deley));
    // Only the button is locked during the delay; this direct call still shows the first line.
    ProceedDialog();
}

engine::Routine DialogsMenu::EnableProceedBtn(float deley) {
    SetProceedAllowed(false);
    if (deley > 0) co_await engine::RealSeconds(deley);
    // The dialog may have been hidden during the wait, and then the button stays locked.
    SetProceedAllowed(visible);
}

void DialogsMenu::SetProceedAllowed(bool allowed) {
    proceedButton->interactable = allowed;
    SetAnimatorBool("can_proceed", allowed);
}

void DialogsMenu::ProceedDialog() {
    // With two lines, the first two calls show them and the third ends the dialog. An empty dialog
    // ends on the first call.
    if (dialogPhraseIter + 1 < std::ssize(currentDialog)) return ShowLine(currentDialog[++dialogPhraseIter]);
    // The flag is written only here, so a dialog that is cut short plays again next time.
    platform::KeyValueStore::Get().SetBool(FlagKey(currentDialogKey), true);
    Hide();
}

void DialogsMenu::ShowLine(const DialogLine& line) {
    SetAnimatorBool("left_speech_visible", line.isLeft);
    SetAnimatorBool("right_speech_visible", !line.isLeft);
    mAnimator->SetTrigger("next_line");
    (line.isLeft ? leftSpeechText : rightSpeechText)->SetKey(line.text);
    (line.isLeft ? leftSpeaker : rightSpeaker)->SetKey(line.speaker);

    // A member number outside that side's list makes at() throw.
    const engine::Object& portrait = *(line.isLeft ? leftDialogMembers : rightDialogMembers).at(line.memberIndex);
    ShowOnly(leftDialogMembers, &portrait);
    ShowOnly(rightDialogMembers, &portrait);
    engine::Animator& face = *portrait.Get<engine::Animator>();
    face.SetInt("mood", line.mood);
    face.SetTrigger("speak");
}

void DialogsMenu::Hide() {
    // The base class has this test too, but its return would not skip the lines after the call.
    if (!visible) return;
    BaseUIMenu::Hide();
    // The object stays active through the hide animation, and a tap then would run ProceedDialog
    // once more.
    SetProceedAllowed(false);
    SetAnimatorBool("left_speech_visible", false);
    SetAnimatorBool("right_speech_visible", false);
}

void DialogsMenu::BeforeDeactivateSelf() { mapDialogMenu ? ContinueOnMap() : ContinueFight(); }

void DialogsMenu::ContinueOnMap() {
    EscHandlerMainMenu& menus = *MainMenu();
    // Each flag is cleared as it is read, so its follow-up comes once. The first one set wins, and
    // the flags tested after it stay set for a later dialog.
    if (std::exchange(ShowSpeedupBoxTutor, false)) {
        menus.LootboxInfoMenu->ShowSpeedupTutorial();
        menus.BackByStack();
    } else if (std::exchange(newLeagueDialog, false)) {
        // The league map was never hidden, since the dialog was not full screen, so the dialog's
        // entry is dropped without showing anything again.
        menus.RemoveTopElementFromStack();
        menus.GameMap->ShowStuffAfterLeagueEnd();
    } else if (std::exchange(starterPackTutorDialog, false)) {
        menus.StarterPack->Show(false);
        menus.topPanel->SetBackButtonVisibility(true);
    } else {
        menus.BackByStack();
    }
}

void DialogsMenu::ContinueFight() {
    // Hide leaves the dialog on the stack. It has to go before the next menu is pushed, or a back
    // step from that menu would lead to the finished dialog.
    escHandler->RemoveTopElementFromStack();
    Singletons::Get<SpecialEffectsHelper>()->RestoreTimeScale(kTimeScaleRate);
    if (currentGameplayType != FightMoment::End) return;
    // A player without a nickname is asked for one before the results.
    if (LocalData::Nickname->empty())
        escHandler->inputNickMenu->Show(false);
    else
        escHandler->lvlComplete->Show(false);
}

}  // namespace game
