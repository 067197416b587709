// League duels: one opponent after another.

#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/shell/pools_manager.h"
#include "game/state/local_data.h"
#include "game/world/camera_follow.h"
#include "game/world/scenery.h"

namespace game {
namespace {

constexpr float kOpponentInset = 3.6f;  // from the view's right edge
constexpr engine::Vec2 kOutOfSight{0, -50};

// Seconds
constexpr float kScreenshotDelay = 6;
constexpr float kSinkingTime = 4.2f, kTimeOutOfSight = 0.5f;

}  // namespace

const ShipSetupData* GameplayGenerator::OpponentRecord() {
    if (!BackendCommunicationHandler::instance) return nullptr;
    const std::vector<ShipSetupData>& table = BackendCommunicationHandler::instance->LeagueHighscorePlayers();
    // Places count from 1 and rows from 0, and the row wanted is one place better. Place 5 gives
    // row 3, which holds place 4. Place 1 gives -1, so the leader has no opponent and gets null.
    const int row = LocalData::CurrentPlaceInLeague - 2;
    return row >= 0 && row < std::ssize(table) ? &table[row] : nullptr;
}

void GameplayGenerator::GenerateMpOpponent() {
    const ShipSetupData* record = OpponentRecord();
    if (!record) return engine::Warn("the league has no ship above place {}", LocalData::CurrentPlaceInLeague.Get());
    const std::string name = PlayerScript::TemplateOf(*record);
    opponentPlayer = PoolsManager::Spawn<PlayerScript>(name);
    if (!opponentPlayer) return engine::Warn("can't spawn enemy ship: {}", name);

    engine::Object& ship = opponentPlayer->Owner();
    // Both factors come from the y scale, because a pooled ship may still be mirrored from an
    // earlier duel. Negating its x scale would turn it back again.
    ship.SetLocalScale({-ship.LocalScale().y, ship.LocalScale().y});
    ship.SetParent(mpOpponentContainer);
    // Measured at the duel's zoom and not at the present width. With the camera at 100 and a duel
    // width of 40, the ship's x is 100 + 20 - 3.6 = 116.4.
    ship.SetPosition({CameraX() + leagueFightCameraWidthInPoints / 2 - kOpponentInset, opponentPlayer->SpawnPoint.y});

    opponentPlayer->MPOpponent = true;
    opponentPlayer->SetUp();
    opponentPlayer->SwimInCamera();
    opponentPlayer->SetOpponentPlayerScript(*Player);
    Player->SetOpponentPlayerScript(*opponentPlayer);
    Call("TekeScreenshot", kScreenshotDelay);
}

void GameplayGenerator::OnMpOpponentKilled() { Call("DespawnOpponentShip", kSinkingTime); }

void GameplayGenerator::DespawnOpponentShip() {
    if (!opponentPlayer) return;
    opponentPlayer->Owner().SetPosition(kOutOfSight);
    opponentPlayer->ResetDeathBeforeDespawn();
    Call("RealOpponentShipDespawn", kTimeOutOfSight);
}

// The reference is cleared as the ship is handed over, so a later DespawnOpponentShip finds null
// and returns.
void GameplayGenerator::RealOpponentShipDespawn() { DespawnShip(std::exchange(opponentPlayer, nullptr)); }

void GameplayGenerator::StartNextLeagueFight() {
    // However quickly the reward is taken, the wreck goes before the next opponent takes its place.
    Cancel("DespawnOpponentShip");
    Cancel("RealOpponentShipDespawn");
    RealOpponentShipDespawn();

    scenery->generateLvlEveryFrame = Scenery::kPassIntervalPanning;
    cameraScript->MoveCameraToNextEnemy();
    screenWidthInPoints = leagueFightCameraWidthInPoints;
}

}  // namespace game
