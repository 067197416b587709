/*
 * Runs the league table screen, for the player's own league or as a preview of another. Show fixes
 * the mode, sets up the stage, subscribes to the backend and asks for missing data. UpdateView
 * then runs on backend events and on focus, and picks the table, loading or error panel from
 * CurrentState. Once the data is there it rebuilds the table and highlights a row, which puts a
 * ship or prize icons beside it; ClearPreview removes these before the next preview and on hiding.
 * BeforeDeactivateSelf brings the harbor's ship container back.
 */
#include "game/modes/league_table_menu.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/battle/player_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/damage_matrix_view.h"
#include "game/modes/league_emblem.h"
#include "game/modes/league_table.h"
#include "game/modes/league_table_entry.h"
#include "game/online/backend_communication_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/pools_manager.h"
#include "game/shell/scene_order_handler.h"
#include "game/shell/ship_texts.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Backend = BackendCommunicationHandler;

// SetUpStage adds this shift and BeforeDeactivateSelf takes it off, so the two have to stay
// paired.
constexpr engine::Vec2 kOutOfSight{0, -100};  // world units
constexpr int kContrTutorLeague = 2;
constexpr float kAutoFightDelay = 0.5f, kTutorialDelay = 1;  // seconds
constexpr int kFightCutout = 850;
constexpr engine::Vec2 kFightHandOffset{-100, 0};

void ChangeContainerVisibility(engine::Object& container, bool shown) {
    constexpr float kGrowTime = 0.3f, kShrinkTime = 0.12f;
    // Ends a tween that is still running, so that a quick change of state does not leave two of
    // them pulling at one scale.
    engine::KillTweens(container);
    engine::TweenScale(container, shown ? 1.f : 0.f, shown ? kGrowTime : kShrinkTime)
        .With(engine::Ease::InOutQuad)
        .RealTime();
}

// Only the horizontal middle; callers keep the height of the object that they move.
float Midway(const engine::Object& left, const engine::Object& right) {
    return (left.Position().x + right.Position().x) / 2;
}

void SetX(engine::Object& object, float x) { object.SetPosition({x, object.Position().y}); }

}  // namespace

ENGINE_COMPONENT(LeagueTableMenu);

void LeagueTableMenu::Describe(engine::Type<LeagueTableMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("table", &LeagueTableMenu::table);
    type.Field("tableScroll", &LeagueTableMenu::tableScroll);
    type.Field("tablePanel", &LeagueTableMenu::tablePanel);
    type.Field("tableStuff", &LeagueTableMenu::tableStuff);
    type.Field("loadingStuff", &LeagueTableMenu::loadingStuff);
    type.Field("errorStuff", &LeagueTableMenu::errorStuff);
    type.Field("leagueTitle", &LeagueTableMenu::leagueTitle);
    type.Field("weaknessText", &LeagueTableMenu::weaknessText);
    type.Field("emblem", &LeagueTableMenu::emblem);
    type.Field("fightButton", &LeagueTableMenu::fightButton);
    type.Field("sceneTableStuffAnimator", &LeagueTableMenu::sceneTableStuffAnimator);
    type.Field("normalBg", &LeagueTableMenu::normalBg);
    type.Field("otherLeagueBg", &LeagueTableMenu::otherLeagueBg);
    type.Field("tableShipContainer", &LeagueTableMenu::tableShipContainer);
    type.Field("harborShipContainer", &LeagueTableMenu::harborShipContainer);
    type.Field("leagueTableRightAnchor", &LeagueTableMenu::leagueTableRightAnchor);
    type.Field("dmgMatrixLeftAnchor", &LeagueTableMenu::dmgMatrixLeftAnchor);
    type.Field("rightScreenEdgeAnchor", &LeagueTableMenu::rightScreenEdgeAnchor);
    type.Field("nextOpponentIcon", &LeagueTableMenu::nextOpponentIcon);
    type.Field("dmgMatrix", &LeagueTableMenu::dmgMatrix);
    type.Field("rewardsIconsContainer", &LeagueTableMenu::rewardsIconsContainer);
    type.Field("prizeRuby", &LeagueTableMenu::prizeRuby);
    type.Field("prizeCoin", &LeagueTableMenu::prizeCoin);
    type.Field("prizeStar", &LeagueTableMenu::prizeStar);
    type.Field("prizeCat", &LeagueTableMenu::prizeCat);
    type.Field("prizeHull", &LeagueTableMenu::prizeHull);
    // "Fight" and "ShowStartRegattaAfterContrTutor" are also passed to Call as text further down,
    // so a rename has to be made in both places.
    type.Method("Fight", &LeagueTableMenu::Fight);
    type.Method("RetryLoadHighscore", &LeagueTableMenu::RetryLoadHighscore);
    type.Method("ShowStartRegattaAfterContrTutor", &LeagueTableMenu::ShowStartRegattaAfterContrTutor);
}

// Rows reach HighlightPlayerByIdx through this static reference; until it is set, taps on them do
// nothing.
void LeagueTableMenu::OnCreate() { LeagueTableEntry::leagueTable = this; }

void LeagueTableMenu::OnFocus(bool focused) {
    // If the data is there, this builds the rows anew and scrolls back to the player.
    if (focused) UpdateView();
}

void LeagueTableMenu::ShowWithAutoFight() { Show(LocalData::AvatarLvl, true, false); }

void LeagueTableMenu::Show(int previewLeague, bool fightAtOnce, bool goingBack) {
    // A second call while the screen is open changes nothing, neither the league nor autoFight.
    if (visible) return;
    autoFight = fightAtOnce;
    leagueNum = previewLeague;
    // Has to be set before the helpers below: the stage, the panel's size and the choice of
    // request all depend on it.
    isOtherLeaguePreview = leagueNum != LocalData::AvatarLvl;
    BaseUIMenu::Show(goingBack);

    SetUpStage();
    SizeTablePanel();
    leagueTitle->SetText(LeagueTitle(leagueNum));
    emblem->Show(leagueNum);
    // There is nothing to fight in a preview, and with autoFight the fight starts by itself from
    // UpdateView.
    fightButton->Owner().SetActive(!isOtherLeaguePreview && !autoFight);

    // Comes before Load, so that an answer that arrives at once still reaches UpdateView.
    ListenToBackend(true);
    Load(false);
    UpdateView();
    // A preview has no fight button, so it leaves the gameplay scene alone.
    if (!isOtherLeaguePreview) SceneOrderHandler::instance->LoadLevelAsync(kGameplayScene, false);
    ContinueTutorial();
}

void LeagueTableMenu::Hide() {
    if (!visible) return;
    StopMatchmaking();
    BaseUIMenu::Hide();
    CancelAll();
    ListenToBackend(false);
    for (engine::Object* container : {tableStuff, loadingStuff, errorStuff})
        ChangeContainerVisibility(*container, false);
    sceneTableStuffAnimator->SetBool("visible", false);
    // Gives the previewed ship back to the pool now, while the stage itself stays active until
    // BeforeDeactivateSelf.
    ClearPreview();
    MainMenu()->customizationHandler->UpdateShip(true);
}

void LeagueTableMenu::BeforeDeactivateSelf() {
    sceneTableStuffAnimator->Owner().SetActive(false);
    // Takes back one shift. SetUpStage adds none while the stage is still active, so reopening
    // during the fade does not add up to -200.
    harborShipContainer->Translate(-kOutOfSight);
    table->Clear();
}

void LeagueTableMenu::SetUpStage() {
    // A stage that is still fading out has the harbor's ship out of the way already.
    if (!sceneTableStuffAnimator->Owner().ActiveSelf()) harborShipContainer->Translate(kOutOfSight);
    MainMenu()->customizationHandler->DespawnCurrentShip();
    sceneTableStuffAnimator->Owner().SetActive(true);
    sceneTableStuffAnimator->SetBool("visible", true);
    normalBg->SetActive(!isOtherLeaguePreview);
    otherLeagueBg->SetActive(isOtherLeaguePreview);

    // A screen wider than 16:9 shows less of the world's height. The stage shrinks with it, so that the ship keeps
    // its place between the notes above and below it.
    constexpr float kNarrowAspect = 1.5f, kNarrowScale = 0.55f, kUsualScale = 0.9f, kUsualHalfHeight = 3.2f;
    // A half height of 2.4 gives a scale of 0.75; from 3.2 upwards the stage keeps its full size.
    sceneTableStuffAnimator->Owner().SetLocalScale(
        std::min(1.f, engine::Camera::Main()->halfHeight / kUsualHalfHeight));
    // A 4:3 screen has an aspect of 1.33 and takes the small scale; 16:9 has 1.78 and takes the
    // usual one.
    const float scale = engine::Screen::Aspect() < kNarrowAspect ? kNarrowScale : kUsualScale;
    tableShipContainer->SetLocalScale({-scale, scale});  // mirrored, so that the ship faces the table

    const float shipX = Midway(*leagueTableRightAnchor, *dmgMatrixLeftAnchor);
    // The anchors are in screen coordinates. The ship stands in the world and needs the
    // conversion, while the icon on the next line takes the same x as it is.
    SetX(*tableShipContainer, engine::Camera::Main()->ScreenToWorld({shipX, 0}).x);
    SetX(*nextOpponentIcon, shipX);
    SetX(*rewardsIconsContainer, Midway(*leagueTableRightAnchor, *rightScreenEdgeAnchor));
}

void LeagueTableMenu::SizeTablePanel() {
    constexpr float kFullHeight = 1300, kFullY = -80, kFirstLeagueHeight = 1000;
    const bool full = leagueNum != 1;
    // League 1 has a shorter panel: 1000 for the player's own table, and 900 in a preview, which
    // has no row for the player.
    const float height = full ? kFullHeight : kFirstLeagueHeight - (isOtherLeaguePreview ? LeagueTable::kRowHeight : 0);
    tablePanel->SetSize({tablePanel->Size().x, height});
    tablePanel->SetAnchoredPosition({tablePanel->AnchoredPosition().x, full ? kFullY : 0});
}

void LeagueTableMenu::ContinueTutorial() {
    const bool afterContrTutor = EscHandlerMainMenu::InStartRegattaAfterContrTutor;
    // Both tutorials take the blackout away here, but only the one after ContrTutor goes on to
    // point at the fight button.
    if (afterContrTutor || EscHandlerMainMenu::InStartLeagueTutor) escHandler->TutorBlackout->Hide();
    if (!afterContrTutor) return;
    escHandler->topPanel->SetVisibility(false);
    Call("ShowStartRegattaAfterContrTutor", kTutorialDelay);
}

void LeagueTableMenu::ShowStartRegattaAfterContrTutor() {
    // The overlay would cover the retry button, so it waits for the table.
    if (CurrentState() != ViewState::Table) return Call("ShowStartRegattaAfterContrTutor", kTutorialDelay);
    escHandler->TutorBlackout->PointAt(fightButton->Owner(), kFightCutout, TutorialBlackout::kFromAboveLeft,
                                       kFightHandOffset);
}

void LeagueTableMenu::ListenToBackend(bool listen) {
    // The three events share one handler, which works out the state afresh and so need not know
    // which of them fired.
    for (auto* event :
         {&Backend::OnLeagueHighscoreLoad, &Backend::OnVersionCheckComplete, &Backend::OnLeaguePreviewLoad})
        listen ? event->Subscribe(*this, [this] { UpdateView(); }) : event->Unsubscribe(*this);
}

void LeagueTableMenu::Load(bool retry) {
    Backend& backend = *Backend::instance;
    if (isOtherLeaguePreview) {
        // A loaded preview is kept if it is of this league; one of another league is replaced.
        if (!backend.LeaguePreviewLoadedOk() || backend.OtherLeaguePreviewNum() != leagueNum)
            backend.LoadLeaguePreview(leagueNum);
    } else if (!backend.IsLeagueHighscoreLoading() && !backend.LeagueHighscoreLoadedOk()) {
        backend.LoadLeagueHighscores();
    } else if (!backend.TimeSynced()) {
        // Reached when the highscores are loaded or on their way, so one call sends at most one
        // request.
        backend.CheckGameVersion(retry);
    }
}

void LeagueTableMenu::RetryLoadHighscore() {
    // Outside the error state no new request is sent, so tapping twice does not load twice.
    // UpdateView then switches to the loading panel.
    if (CurrentState() == ViewState::Error) Load(true);
    UpdateView();
}

LeagueTableMenu::ViewState LeagueTableMenu::CurrentState() const {
    const Backend& backend = *Backend::instance;
    // Which league the preview belongs to is not checked here; UpdateView leaves that to Load.
    if (isOtherLeaguePreview) {
        if (backend.IsLeaguePreviewLoading()) return ViewState::Loading;
        return backend.LeaguePreviewLoadedOk() ? ViewState::Table : ViewState::Error;
    }
    // A running request counts before any failure. The player's own table needs both the
    // highscores and the synced time, so either one missing gives Error.
    if (backend.IsLeagueHighscoreLoading() || backend.CheckVersionInProgress()) return ViewState::Loading;
    return backend.LeagueHighscoreLoadedOk() && backend.TimeSynced() ? ViewState::Table : ViewState::Error;
}

void LeagueTableMenu::UpdateView() {
    // During matchmaking the table and the previewed ship stay as they are, even if backend events
    // come in.
    if (!visible || MainMenu()->inMatchmaking) return;
    // The preview that has just arrived may be one that was asked for on an earlier visit.
    if (isOtherLeaguePreview && CurrentState() == ViewState::Table) Load(false);

    // Worked out only now, because the Load above may have started a request and turned Table into
    // Loading.
    const ViewState state = CurrentState();
    fightButton->interactable = state == ViewState::Table;
    ChangeContainerVisibility(*tableStuff, state == ViewState::Table);
    ChangeContainerVisibility(*loadingStuff, state == ViewState::Loading);
    ChangeContainerVisibility(*errorStuff, state == ViewState::Error);
    // Also resets visibleEntryIdx. Otherwise HighlightPlayerByIdx would take the same index for
    // the row already shown and leave the preview out.
    ClearPreview();
    if (state != ViewState::Table) return;

    ShowLoadedLeaderboard();
    if (!autoFight) return;
    // Waits for the table state, so an automatic fight does not start on missing data.
    Call("Fight", kAutoFightDelay);
    HideWaysOut();
}

void LeagueTableMenu::ShowLoadedLeaderboard() {
    if (isOtherLeaguePreview) {
        rewardsList = Backend::LoadInLeagueRewards(leagueNum);
        table->ShowOtherLeague(Backend::instance->OtherLeaguePreviewPlayers(), rewardsList,
                               leagueNum < LocalData::AvatarLvl);
    } else {
        // The swap has to come before ShowOwnLeague, which takes its own list of the backend's
        // players.
        if (leagueNum == kContrTutorLeague && !LocalData::ContrTutorComplete && !LocalData::ContrTutorOpponentSwapped)
            Backend::instance->SwapNextOpponentForContrTutor();
        // A strength of 0 is taken as not yet worked out. It is filled in before the player's row
        // is built from this record.
        if (LocalData::PlayerShipSetup->Strenth == 0)
            LocalData::PlayerShipSetup.Edit([](ShipSetupData& ship) { ship.Strenth = ship.CalculateStrength(); });
        // PreviewPrize looks prizes up in this list, so it must match the prizes that the table is
        // built with.
        rewardsList = Backend::instance->RewardsInLeague();
        table->ShowOwnLeague(LocalData::CurrentPlaceInLeague);
    }
    // Stops a scroll still in motion, which would carry the table away from the position set next.
    tableScroll->velocity = {};
    table->ScrollToPlayer(1);
    // Opens on the ship right above the player, or on the first row of another league. A leading
    // player has an index of -1, and no preview appears.
    HighlightPlayerByIdx(table->nextOpponentIdx, false);
}

void LeagueTableMenu::HighlightPlayerByIdx(int idx, bool highlightOpponentBeforeFight) {
    // The upper bound also covers a table that has no rows.
    if (!visible || idx < 0 || idx >= std::ssize(table->entries)) return;
    // Runs before the early return below, because the row already in preview may be highlighted
    // again, this time as the opponent.
    for (LeagueTableEntry* row : table->entries)
        row->SetSelected(row->Idx == idx, row->Idx == idx && highlightOpponentBeforeFight);
    if (idx == visibleEntryIdx) return;

    ClearPreview();
    visibleEntryIdx = idx;
    const LeagueTableEntry& row = *table->entries[idx];
    // entries and leaguePlayers run in parallel, so one index serves both. A prize is looked up by
    // its place, which its row keeps in dataIdx.
    row.isPlayer ? PreviewShip(table->leaguePlayers[idx], idx) : PreviewPrize(rewardsList.at(row.dataIdx));
}

void LeagueTableMenu::PreviewShip(const ShipSetupData& record, int idx) {
    tableShipContainer->SetActive(true);
    currentVisibleShip = PoolsManager::Spawn<PlayerScript>(PlayerScript::TemplateOf(record));
    engine::Object& ship = currentVisibleShip->Owner();
    ship.SetParent(tableShipContainer, engine::Keep::LocalPose);
    ship.SetLocalPosition(currentVisibleShip->MooredPosition());
    ship.SetLocalScale(PlayerScript::kMooredScale);
    // The last argument is true for the player's own row only. In another league nextOpponentIdx
    // is 0 and row 1 would match too, hence the test for a preview.
    currentVisibleShip->SetUpForHarbor(record, {}, true, !isOtherLeaguePreview && idx == table->nextOpponentIdx + 1);
    sceneTableStuffAnimator->SetTrigger("ship_changed");

    nextOpponentIcon->SetActive(!isOtherLeaguePreview && idx == table->nextOpponentIdx);
    dmgMatrix->Show(record);
    weaknessText->SetText(WeaknessText(currentVisibleShip->HullType));
    SetAnimatorBool("dmg_matrix_visible", true);
}

void LeagueTableMenu::PreviewPrize(const InLeagueReward& prize) {
    rewardsIconsContainer->SetActive(true);
    // Each icon is judged by itself, so a prize of several kinds shows several icons here, while
    // its row in the table names just one.
    prizeCoin->SetActive(prize.coins > 0);
    prizeRuby->SetActive(prize.rubies > 0);
    prizeStar->SetActive(prize.stars > 0);
    prizeCat->SetActive(prize.item.find("cat") != std::string::npos);
    prizeHull->SetActive(prize.item.find("hull") != std::string::npos);
}

void LeagueTableMenu::ClearPreview() {
    visibleEntryIdx = -1;
    // Clears the reference before the ship goes back to the pool, so a repeated call finds nothing
    // left to despawn.
    if (PlayerScript* ship = std::exchange(currentVisibleShip, nullptr)) {
        // The installed items go first, while the ship that carries them is still in use.
        ship->DespawnInstalledItems();
        PoolsManager::Despawn(ship->Owner());
    }
    // All are switched off here, so PreviewShip and PreviewPrize need only switch on their own
    // parts.
    for (engine::Object* shown : {tableShipContainer, nextOpponentIcon, rewardsIconsContainer}) shown->SetActive(false);
    SetAnimatorBool("dmg_matrix_visible", false);
}

}  // namespace game
