#pragma once

#include "game/online/in_league_reward.h"
#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class DamageMatrixView;
class LeagueEmblem;
class LeagueTable;
class PlayerScript;
struct ShipSetupData;

/// A league's ranking, with the ship or the prize of the chosen row beside it. In the player's own league it starts the
/// duel: a roulette runs down the table, and always stops at the row above the player.
class LeagueTableMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<LeagueTableMenu>& type);

    /// The player's own league; the roulette starts as soon as the table is there.
    void ShowWithAutoFight();
    void PreviewLeagueByNum(int league) { Show(league, false, false); }
    /// The league that was shown last.
    void Show(bool backByStack) override { Show(leagueNum, false, backByStack); }
    void Hide() override;
    void BeforeDeactivateSelf() override;

    void HighlightPlayerByIdx(int idx, bool highlightOpponentBeforeFight);

private:
    enum class ViewState { Loading, Error, Table };

    void OnCreate() override;
    void OnFocus(bool focused) override;
    void OnDisable() override { StopMatchmaking(); }

    void Show(int previewLeague, bool fightAtOnce, bool goingBack);
    void SetUpStage();
    void SizeTablePanel();
    void ContinueTutorial();
    void ShowStartRegattaAfterContrTutor();

    void ListenToBackend(bool listen);
    void Load(bool retry);
    void RetryLoadHighscore();
    ViewState CurrentState() const;
    void UpdateView();
    void ShowLoadedLeaderboard();

    void PreviewShip(const ShipSetupData& record, int idx);
    void PreviewPrize(const InLeagueReward& prize);
    void ClearPreview();

    void Fight();
    void HideWaysOut();
    engine::Routine Matchmaking();
    void StopMatchmaking();
    void ScrollTableTo(engine::Vec2 position, float seconds);
    void StartDuel();

    engine::Ref<LeagueTable> table;
    engine::Ref<engine::ScrollView> tableScroll;
    engine::Ref<engine::RectTransform> tablePanel;
    engine::Ref<engine::Object> tableStuff, loadingStuff, errorStuff;
    engine::Ref<engine::Label> leagueTitle, weaknessText;
    engine::Ref<LeagueEmblem> emblem;
    engine::Ref<engine::Button> fightButton;

    // The stage, which is in the world
    engine::Ref<engine::Animator> sceneTableStuffAnimator;
    engine::Ref<engine::Object> normalBg, otherLeagueBg;
    engine::Ref<engine::Object> tableShipContainer, harborShipContainer;

    // Beside the table
    engine::Ref<engine::Object> leagueTableRightAnchor, dmgMatrixLeftAnchor, rightScreenEdgeAnchor;
    engine::Ref<engine::Object> nextOpponentIcon;
    engine::Ref<DamageMatrixView> dmgMatrix;
    engine::Ref<engine::Object> rewardsIconsContainer, prizeRuby, prizeCoin, prizeStar, prizeCat, prizeHull;

    int leagueNum = 1;
    bool isOtherLeaguePreview = false;
    bool autoFight = false;
    InLeagueRewards rewardsList;
    /// The row whose ship or prize is shown; -1 for none.
    int visibleEntryIdx = -1;
    engine::Ref<PlayerScript> currentVisibleShip;
    /// From the tap on the fight button until the duel is started.
    bool inRoulette = false;
    engine::RoutineHandle matchmaking;
};

}  // namespace game
