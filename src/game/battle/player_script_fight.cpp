// The course of a fight, from the ship's entrance to the screen that ends it.

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_auto_attack_script.h"
#include "game/battle/player_script.h"
#include "game/modes/level_complete_menu.h"
#include "game/modes/level_failed_script.h"
#include "game/modes/versus_announcement_screen.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/missions_controller_script.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler.h"
#include "game/shell/music_controller_script.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/state/local_data.h"
#include "game/world/adjust_parallax_layers_script.h"
#include "game/world/ally_pig_spawner.h"
#include "game/world/enemy_script.h"
#include "game/world/game_hud_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

using engine::Clock;

// Seconds
constexpr float kAutoFightTutorialDelay = 1;
constexpr float kDuelButtonsDelay = 0.7f;
constexpr float kDuelWinTime = 4, kPigWinTime = 2;
// Passed with Clock::Real, so a slowed or stopped game does not stretch the wait before the end
// screen.
constexpr float kDuelDeathTime = 3, kPigDeathTime = 2;  // real time

// Chooses between the two endings, for a win and for a loss alike.
bool InDuel() { return LocalData::FightMode == Fight::kLeague; }

}  // namespace

// The animator's "win" stays set after a victory, so it is cleared here for a ship that enters
// another fight.
void PlayerScript::SwimInCamera() {
    if (!MPOpponent) Singletons::Get<SfxManager>()->PlayPiratShipStart();
    ShipAnimator->SetTrigger("ship_in");
    ShipAnimator->SetBool("win", false);
    for (CatSlotScript* slot : Crew()) slot->PlayAppear();
}

// The scenery belongs to the scene and not to a ship, so the opponent's ship leaves it alone.
void PlayerScript::StopMovement() {
    if (!MPOpponent) engine::Scenes::Get().Find<AdjustParallaxLayersScript>()->StopParallaxLayers();
}

void PlayerScript::StartPigFight() {
    // A level without pigs is won before it starts.
    if (nonGamplaySequence) return;
    autoAttackScript->Init(true);
    BeginFighting();
    // With false, a hold that was made for a boss stays in force.
    EnableTouch(false);
    OfferAutoFightTutorial();
}

// Has to be called on both ships, each with the other, before the duel starts: SinkInDuel uses the
// pointer untested. The opponent needs no more than the link and the target; the HUD and the
// versus screen are handled once, by the player's ship.
void PlayerScript::SetOpponentPlayerScript(PlayerScript& opponent) {
    opponentPlayerScript = &opponent;
    autoAttackScript->SetEnemy(opponent);
    if (MPOpponent) return;

    for (CatSlotScript* slot : Crew()) slot->SwitchWeaponSettingsForVs();
    // After the first duel of a run, the win of the last one has hidden the whole HUD, batteries and all.
    GameHud->Show(false);
    GameHud->SetPigsProgressVisiblility(false);
    EscHandler->versusAnnounce->Show(false);
    for (CatSlotScript* slot : Crew()) slot->StopWin();
    ShowWeaknessTip(kWeaknessTipDelay);
}

// Called on the player's ship, and starts both. Clearing nonGamplaySequence matters from the
// second duel of a run on: the win before it left the flag set, and the ship would take no notice
// of damage, death or a pause.
void PlayerScript::StartMPFight() {
    BeginFighting();
    opponentPlayerScript->BeginFighting();
    nonGamplaySequence = ShootToStart = false;
    EscHandler->BackByStack();
    GameHud->ShowButtons(kDuelButtonsDelay);
    OfferAutoFightTutorial();
}

// An opponent fires by itself in any case, the player's ship just when the saved setting says so.
void PlayerScript::BeginFighting() {
    if (MPOpponent || LocalData::AutoFight) autoAttackScript->StartFight();
    for (CatSlotScript* slot : Crew()) slot->OnFightStarted();
    HideWeaknessTip(false);
}

// Offered at the start of either kind of fight, once the hull fuse tutorial is done and until this
// one is.
void PlayerScript::OfferAutoFightTutorial() {
    if (LocalData::HullFuseTutorComplete && !LocalData::AutoFightTutorComplete)
        GameHud->StartAutoFightTutorial(kAutoFightTutorialDelay);
}

// In a duel the loser's SinkInDuel calls this on the winner. The flag set first makes a second
// call return, so missions and rewards count once, and it keeps the winner from sinking to a late
// shot. An opponent that wins stops after its animation, since the rest is the player's reward.
void PlayerScript::StartWinAnimation() {
    // A shot still in the air may finish the boss after the ship has gone down.
    if (nonGamplaySequence || Dead) return;
    nonGamplaySequence = true;
    ShipAnimator->SetBool("win", true);
    for (CatSlotScript* slot : Crew()) slot->PlayWin();
    // Ends a slow motion that the last hit may have left running; a scale of 1 or more is not
    // touched.
    if (engine::Time::Scale() < 1) SpecialEffectsHelper::SlowMotion(1);
    StopAutoAttack();
    if (MPOpponent) return;

    pigSpawner->KillAllSpawnedPigs();
    DisableTouch(false);
    GameHud->DeactivateControls();
    GameHud->Hide();
    Singletons::Get<SfxManager>()->PlayVictoryShout();
    if (InDuel())
        WinDuel();
    else
        WinPigFight();
}

// The mission counts at once, while the reward waits four seconds for the animation.
void PlayerScript::WinDuel() {
    EscHandler->lvlComplete->OnRegattaEnemyDefeated();
    Call("ShowInBattleReward", kDuelWinTime);
    MissionsControllerScript::IncrementMissionProgressIfActive("Mission_WinFight_Regatta", 1);
    if (LocalData::ContrTutorOpponentSwapped) LocalData::ContrTutorComplete = true;
}

void PlayerScript::WinPigFight() {
    SpecialEffectsHelper::generator->TekeScreenshot();
    // Stored ahead of SettlePigFight and the menu, so that they find this fight's value. It cannot
    // change during the wait, as HpChanged ignores a ship that has won.
    EscHandler->lvlComplete->HpPercentLeft = currentHpPercent;
    // The first hunt is won only with the name that the form after its end dialog asks for, as the harbor and the
    // league need one. A game ended before that plays the hunt again, and is paid then.
    if (!LocalData::Nickname->empty()) EscHandler->lvlComplete->SettlePigFight();
    Call("ShowLvlCompleteMenu", kPigWinTime);
    StopMovement();
    if (LocalData::FightMode == Fight::kPigHunt)
        MissionsControllerScript::IncrementMissionProgressIfActive("Mission_WinFight_PigHunt", 1);
}

void PlayerScript::ShowInBattleReward() {
    EscHandler->lvlComplete->ShowDuelReward();
    SpecialEffectsHelper::generator->DrawnCoins();
}

// Also ends a lost run in which the player climbed. An end dialog takes precedence over the menu,
// which is then not shown from here.
void PlayerScript::ShowLvlCompleteMenu() {
    if (MusicControllerScript* music = MusicControllerScript::instance) music->PauseLevelMusic();
    if (DialogsMenu* dialogs = EscHandler->dialogsMenu; dialogs && dialogs->HaveEndDialog())
        dialogs->ShowEndDialog();
    else
        EscHandler->lvlComplete->Show(false);
}

// Dead is set before anything else, so that whatever the following steps set off cannot sink the
// ship twice or turn the loss into a win. Both kinds of loss share the steps up to the branch.
void PlayerScript::Die() {
    if (nonGamplaySequence || Dead) return;
    Dead = true;
    ShipAnimator->SetBool("dead", true);
    for (CatSlotScript* slot : Crew()) slot->PlayDeath();
    pigSpawner->KillAllSpawnedPigs();
    StopAutoAttack();
    if (!MPOpponent) {
        GameHud->DeactivateControls();
        DisableTouch(false);
        SpecialEffectsHelper::generator->TekeScreenshot();
    }
    Singletons::Get<SfxManager>()->PlayPiratesDeath();
    if (InDuel())
        SinkInDuel();
    else
        SinkAmongPigs();
}

void PlayerScript::SinkAmongPigs() {
    // The loss is settled before the two-second wait, so it does not depend on the menu being
    // reached.
    EscHandler->failedMenu->SettleLoss();
    Singletons::Get<SpecialEffectsHelper>()->EnableDeathCamera();
    Call("OnDeathAnimationComplete", kPigDeathTime, Clock::Real);
    if (SpecialEffectsHelper::generator->CurrentPatternScript)
        for (EnemyScript* pig : PigPatternScript::enemies)
            if (pig) pig->StopMovement(true, true);
    ResetCombo();
}

void PlayerScript::SinkInDuel() {
    // The winner is told first. From then on it ignores death, so a duel cannot sink both ships.
    opponentPlayerScript->StartWinAnimation();
    if (MPOpponent) return SpecialEffectsHelper::generator->OnMpOpponentKilled();

    BackendCommunicationHandler::instance->PostFightResults(LocalData::PlayerShipSetup.Get());
    Call("OnDeathAnimationComplete", kDuelDeathTime, Clock::Real);
    // A negative streak is left as it is and does not count: 0 becomes 1, but -1 stays -1.
    if (LocalData::DeathsStreak >= 0) ++LocalData::DeathsStreak;
    // A run that climbed was settled duel by duel, and ends on the win screen.
    if (!ClimbedInRun()) EscHandler->failedMenu->SettleLoss();
}

bool PlayerScript::ClimbedInRun() {
    // Tests for a difference and not for its direction: a start at 12 and a place of 9 give true,
    // 12 and 12 give false.
    return LocalData::CurrentPlaceInLeague != LevelCompleteMenu::SessionStartPlaceInLeague;
}

void PlayerScript::OnDeathAnimationComplete() {
    if (InDuel() && ClimbedInRun())
        ShowLvlCompleteMenu();
    else
        EscHandler->failedMenu->Show(false);
}

// Resets the looks alone. The Dead flag stays until SetUp clears it.
void PlayerScript::ResetDeathBeforeDespawn() {
    ShipAnimator->SetBool("dead", false);
    for (CatSlotScript* slot : Crew()) slot->PlayUndead();
}

void PlayerScript::Pause() {
    // A second pause must not get past here: it would save the stopped scale of 0, and Unpause
    // would then leave the game frozen.
    if (isPause || Dead || nonGamplaySequence) return;
    isPause = true;
    timescaleBeforePause = engine::Time::Scale();
    SpecialEffectsHelper::SlowMotion(0);
    if (MusicControllerScript* music = MusicControllerScript::instance) music->PauseLevelMusic();
}

void PlayerScript::Unpause() {
    // Reads and clears the flag in one step, so an Unpause with no pause before it changes neither
    // the music nor the time scale.
    if (!std::exchange(isPause, false)) return;
    if (MusicControllerScript* music = MusicControllerScript::instance) music->PlayLevelMusic();
    // Goes back to the scale from before the pause, so a slow motion at 0.5 carries on at 0.5 and
    // not at 1.
    SpecialEffectsHelper::SlowMotion(timescaleBeforePause);
}

void PlayerScript::StopFight() {
    StopAutoAttack();
    // A pig fight has no opponent, so the pointer may be null here.
    if (opponentPlayerScript) opponentPlayerScript->StopAutoAttack();
    DisableTouch(false);
}

}  // namespace game
