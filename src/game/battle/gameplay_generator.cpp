/*
 * Runs the stage of a fight: it builds the scenery, brings in the player's ship, keeps both sides
 * placed when the window is resized, and clears everything away at the end. OnStart measures the
 * view and spawns the ship, and once the ship has swum in, OnPlayerBecomeVisible starts a pig
 * fight or, in the league, zooms the camera out and then calls for an opponent. `lvlDespawned`
 * marks the end, after which no ship is spawned and no resize is followed.
 */
#include "game/battle/gameplay_generator.h"

#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/battle/player_script.h"
#include "game/modes/level_complete_menu.h"
#include "game/online/analytics_events_handler.h"
#include "game/shell/pools_manager.h"
#include "game/shell/singletons.h"
#include "game/state/local_data.h"
#include "game/world/boss_script.h"
#include "game/world/camera_follow.h"
#include "game/world/camera_shake.h"
#include "game/world/enemy_script.h"
#include "game/world/game_hud_script.h"
#include "game/world/piastre_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/rocket_targer_marker.h"
#include "game/world/scenery.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

using engine::Object;

constexpr float kShipInset = 2.2f;      // from the view's left edge
constexpr float kSwimInTime = 1;        // seconds
constexpr float kZoomTime = 1;          // seconds
// The pause between the steps of TearDown, which spreads the work over several frames.
constexpr float kTearDownStep = 0.05f;  // seconds

// Every mode other than league and adventure is counted as a pig hunt, and only that branch raises
// `PigHuntsCount`.
void ReportFightStart() {
    using Analytics = AnalyticsEventsHandler;
    const int league = LocalData::AvatarLvl;
    const int mode = LocalData::FightMode;
    if (mode == Fight::kLeague) {
        Analytics::TrackProgressionStart(fmt::format("League{}", league));
        Analytics::DesignEvent("Fights", "Regatta", "RegattaStart", league, true, true);
    } else if (mode == Fight::kAdventure) {
        Analytics::TrackProgressionStart(fmt::format("Adventure{}", LevelCompleteMenu::CurrentAdvantureNum));
        Analytics::DesignEvent("Adventure", "LeveStart", LevelCompleteMenu::CurrentAdvantureNum, true, true);
    } else {
        Analytics::TrackProgressionStart(fmt::format("QuickFight{}", league));
        Analytics::DesignEvent("Fights", "PigHunt", "PigHuntStart", league, true, true);
        LocalData::PigHuntsCount += 1;
    }

    // Reported for the first fight after the sell tutorial, then the flag is cleared so that later
    // fights do not repeat it.
    if (LocalData::JustCompleteSellTutor) {
        const char* type = mode == Fight::kLeague ? "Regatta" : "PigHunt";
        Analytics::DesignEvent("FirstFightAfterSellTutorial", "FightType", type, true, true);
        LocalData::JustCompleteSellTutor = false;
    }
}

// Gives null for a missing target as well as for one without a marker, so callers can pass
// references that may be unset.
Object* MarkerOf(const engine::Component* target) {
    const auto* marker = target ? target->Owner().GetInChildren<RocketTargerMarker>() : nullptr;
    return marker ? &marker->Owner() : nullptr;
}

}  // namespace

ENGINE_COMPONENT(GameplayGenerator);

// `Call` finds its methods by these strings, as with "OnPlayerBecomeVisible" and
// "GenerateMpOpponent", so a name changed here must change there too.
void GameplayGenerator::Describe(engine::Type<GameplayGenerator>& type) {
    type.Field("scenery", &GameplayGenerator::scenery);
    type.Field("cameraScript", &GameplayGenerator::cameraScript);
    type.Field("mpOpponentContainer", &GameplayGenerator::mpOpponentContainer);
    type.Method("OnPlayerBecomeVisible", &GameplayGenerator::OnPlayerBecomeVisible);
    type.Method("OnPatternDead", &GameplayGenerator::OnPatternDead);
    type.Method("ShowTutorial", &GameplayGenerator::ShowTutorial);
    type.Method("GenerateMpOpponent", &GameplayGenerator::GenerateMpOpponent);
    type.Method("DespawnOpponentShip", &GameplayGenerator::DespawnOpponentShip);
    type.Method("RealOpponentShipDespawn", &GameplayGenerator::RealOpponentShipDespawn);
    type.Method("TekeScreenshot", &GameplayGenerator::TekeScreenshot);
}

void GameplayGenerator::OnCreate() {
    LevelCompleteMenu::SessionStartPlaceInLeague = LocalData::CurrentPlaceInLeague;
    ReportFightStart();
}

// The view's widths have to be known before SpawnPlayer, which places the ship from the left edge.
void GameplayGenerator::OnStart() {
    aspect = engine::Screen::Aspect();
    origScreenWidthInPoints = screenWidthInPoints = CameraFollow::ViewWidth(cameraScript->StartCameraSize());
    leagueFightCameraWidthInPoints = CameraFollow::ViewWidth(cameraScript->LeagueFightCameraSize());
    scenery->Build();
    SpawnLevelPatterns();
    cameraScript->Setup();
    SpawnPlayer();
}

void GameplayGenerator::OnUpdate() {
    // The aspect is left unrecorded while there is no living player, so a resize in that time is
    // made up for in one go once there is one.
    if (engine::Screen::Aspect() != aspect && Player && !Player->Dead && !lvlDespawned) FollowResizedView();
}

/// Each side keeps its distance from its own edge of the view, or a narrower window would hide it.
void GameplayGenerator::FollowResizedView() {
    const float stretch = engine::Screen::Aspect() / aspect;
    aspect = engine::Screen::Aspect();
    // The stored widths are scaled rather than measured again, so they stay right whatever the
    // camera's zoom is now.
    for (float* width : {&screenWidthInPoints, &origScreenWidthInPoints, &leagueFightCameraWidthInPoints})
        *width *= stretch;
    cameraScript->SetColliderAndTriggersPositions();

    const float halfWidth = CameraFollow::ViewWidth(cameraScript->mCamera->halfHeight) / 2;
    // Half the new width less half the old one. If the half width grows from 5 to 6, `stretch` is
    // 1.2 and each side moves out by 1. A narrower view makes this negative, which draws both
    // sides in.
    const engine::Vec2 outward{halfWidth - halfWidth / stretch, 0};
    Player->Owner().Translate(-outward);
    if (opponentPlayer) opponentPlayer->Owner().Translate(outward);
    if (CurrentPatternScript) CurrentPatternScript->Owner().Translate(outward);
    if (CurrentBoss) CurrentBoss->Owner().Translate(outward);
}

float GameplayGenerator::CameraX() const { return cameraScript->Owner().Position().x; }

// Brings the ship in from its starting place. A ship that already exists is healed and used again,
// otherwise a new one is spawned, and if that fails nothing more is set up.
void GameplayGenerator::SpawnPlayer() {
    if (lvlDespawned) return;
    if (Player)
        Player->HealBackToMaxHp();
    else if (!SpawnOwnShip())
        return;

    scenery->generateLvlEveryFrame = Scenery::kPassIntervalStanding;
    cameraOrigXPos = CameraX();
    // With the camera at 0 and a view 12 wide the edge is at -6, so the ship is put at -3.8 plus
    // its own `SpawnPoint`.
    const float leftEdge = cameraOrigXPos - screenWidthInPoints / 2;
    Player->Owner().SetLocalPosition(Player->SpawnPoint + engine::Vec2{leftEdge + kShipInset, 0});
    Player->SwimInCamera();
    Call("OnPlayerBecomeVisible", kSwimInTime);
    // The zoom happens once, and OnPlayerBecomeVisible calls for an opponent only along with it.
    // When the camera is already zoomed, the call has to come from here.
    if (cameraZoomed) GenerateMpOpponent();
}

// Returns false if the pool gives no ship, and then `Player` stays null.
bool GameplayGenerator::SpawnOwnShip() {
    const ShipSetupData& ship = LocalData::PlayerShipSetup.Get();
    Player = PoolsManager::Spawn<PlayerScript>(PlayerScript::TemplateOf(ship));
    if (!Player) {
        engine::Warn("can't spawn player ship: {}", ship.ShipTier + 1);
        return false;
    }

    // The parent is set before SpawnPlayer gives the ship its local position, which is relative to
    // that parent.
    Player->Owner().SetParent(Owner().Parent());
    Player->MPOpponent = false;
    Singletons::Get<SpecialEffectsHelper>()->SetPlayerScript(*Player);
    if (LocalData::FightMode != Fight::kLeague) {
        Player->GameHud->ShowButtons(-1);
        Player->GameHud->SetPigsProgressVisiblility(true);
    }
    return true;
}

void GameplayGenerator::OnPlayerBecomeVisible() {
    if (LocalData::FightMode != Fight::kLeague) {
        // Outside the league the first pattern has no forerunner, so the handler for a dead
        // pattern is called directly.
        OnPatternDead();
        Player->StartPigFight();
    } else if (!std::exchange(cameraZoomed, true)) {
        cameraScript->ScaleCameraForMPFight(kZoomTime);
        CameraShake::SetNeedToUpdateCameraPosFlag();
        // The opponent is called for when the zoom has had its time, so that it arrives in the
        // widened view.
        Call("GenerateMpOpponent", kZoomTime);
        Player->StopMovement();
    }
}

// An enemy's rocket goes for the player. The player's rocket takes the opponent's ship if there is
// one, then the boss, then a pig. The result is null if there is no target or if the chosen one
// has no marker.
Object* GameplayGenerator::GetRocketTarget(bool isForPlayerRocket, float shooterXPos) const {
    if (!isForPlayerRocket) return MarkerOf(Player);
    if (opponentPlayer) return MarkerOf(opponentPlayer);
    if (CurrentBoss) return MarkerOf(CurrentBoss);
    if (!CurrentPatternScript) return nullptr;
    // Takes the first match in the list, not the nearest: a living pig on camera and to the right
    // of the shooter.
    for (const EnemyScript* pig : PigPatternScript::enemies)
        if (pig && pig->IsOnCamera && !pig->Dead && pig->Owner().Position().x > shooterXPos) return MarkerOf(pig);
    return nullptr;
}

void GameplayGenerator::AddCoin(PiastreScript& coin) {
    // A coin comes out of its pool many times in one fight.
    if (std::ranges::find(coins, &coin, &engine::Ref<PiastreScript>::Get) == coins.end()) coins.emplace_back(&coin);
}

void GameplayGenerator::DrawnCoins() {
    for (PiastreScript* coin : coins)
        if (coin && coin->Owner().Active()) coin->SetInvisible();
}

void GameplayGenerator::TekeScreenshot() {
    // Keeps the first picture, and later calls change nothing while it exists.
    if (!screenshotTexture) screenshotTexture = engine::Renderer::Get().CaptureWorld();
}

void GameplayGenerator::DespawnLevel() {
    // The exchange lets the tear-down start only once, however often this is called.
    if (std::exchange(lvlDespawned, true)) return;
    // Comes before the tear-down starts, so that a pending call such as the one for an opponent
    // does not put new things on a stage being cleared.
    CancelAll();
    Start(TearDown());
}

engine::Routine GameplayGenerator::TearDown() {
    for (const PiastreScript* coin : coins)
        if (coin) PoolsManager::Despawn(coin->Owner());
    // Waits before each layer, so even the first goes a step after the coins. The loop ends when
    // `DespawnNextLayer` returns false.
    do co_await engine::Seconds(kTearDownStep);
    while (scenery->DespawnNextLayer());

    DespawnShip(Player);
    DespawnShip(opponentPlayer);
    co_await engine::Seconds(kTearDownStep);
    // The boss is checked after the pause, not before it, since it may be gone by then.
    if (CurrentBoss) PoolsManager::Despawn(CurrentBoss->Owner());
}

// Accepts null, as a fight may have no opponent. The installed items go first, while the ship that
// knows them is still in use.
void GameplayGenerator::DespawnShip(PlayerScript* ship) {
    if (!ship) return;
    ship->DespawnInstalledItems();
    PoolsManager::Despawn(ship->Owner());
}

}  // namespace game
