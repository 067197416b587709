#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Plays the story and tutorial dialogs of `data/Dialogs.xml`. Each belongs to a place, and a player sees it once.
class DialogsMenu : public BaseUIMenu {
public:
    struct DialogLine {
        std::string text, speaker;  // text keys
        bool isLeft = false;
        /// Which portrait of that side speaks.
        int memberIndex = 0;
        /// The speaker's face, as the portraits' animator counts them.
        int mood = 0;
    };
    using Dialog = std::vector<DialogLine>;
    using Dialogs = std::map<std::string, Dialog>;

    /// Seconds for which a tutorial's dialog ignores taps, so that a stray one does not skip its first line.
    static constexpr float kProceedDelay = 1;

    static void Describe(engine::Type<DialogsMenu>& type);

    /// Reads the file, the first time only.
    static void LoadDialogs();
    /// Whether the player has read the dialog of this place to its end.
    static bool IsComplete(const std::string& place);
    /// Lets the dialog of this place play once more.
    static void ForgetComplete(const std::string& place);
    /// The starter pack's offer is to follow the next map dialog.
    static void SetStarterTutorDialogFlag() { starterPackTutorDialog = true; }

    void Init() override;
    void Hide() override;
    void BeforeDeactivateSelf() override;

    /// Whether this place has a dialog that is still to be seen.
    bool HasMapDialog(const std::string& place) const;
    /// Shows at once; `deley` only holds back the first tap. Does nothing while another dialog is on screen.
    void ShowMapDialog(const std::string& place, float deley = kProceedDelay, bool newLeague = false);

    /// Fight dialogs go by the fight mode and the league. They stop the game's time.
    bool HaveStartDialog() const;
    bool HaveEndDialog() const;
    void ShowStartDialog();
    void ShowEndDialog();

    /// Shows the next line, or ends the dialog after its last.
    void ProceedDialog();

    /// The speed-up tutorial is to follow the next map dialog.
    inline static bool ShowSpeedupBoxTutor = false;
    inline static Dialogs mapDialogs, fightDialogs;

private:
    enum class FightMoment { Start, End };

    static std::string FightPlace(FightMoment moment);
    static bool IsPending(const Dialogs& family, const std::string& place);

    void ShowFightDialog(FightMoment moment);
    void ShowDialogAfterDeley(const std::string& place, const Dialog& dialog, float deley);
    void ShowLine(const DialogLine& line);
    engine::Routine EnableProceedBtn(float deley);
    void SetProceedAllowed(bool allowed);
    void ContinueOnMap();
    void ContinueFight();

    inline static bool dialogsLoaded = false;
    inline static bool starterPackTutorDialog = false;

    bool mapDialogMenu = false;
    engine::Ref<engine::Label> leftSpeechText, rightSpeechText, leftSpeaker, rightSpeaker;
    std::vector<engine::Ref<engine::Object>> leftDialogMembers, rightDialogMembers;
    engine::Ref<engine::Button> proceedButton;

    // The dialog on screen
    std::string currentDialogKey;
    Dialog currentDialog;
    int dialogPhraseIter = -1;
    bool newLeagueDialog = false;
    FightMoment currentGameplayType = FightMoment::Start;
    engine::RoutineHandle proceedCountdown;
};

}  // namespace game
