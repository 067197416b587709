#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace game {

class BossScript;
class CameraFollow;
class PiastreScript;
class PigPatternScript;
class PlayerScript;
class Scenery;
struct ShipSetupData;

/// Drives a fight: brings in the ships, sends the patterns of pigs and the boss one after another, and chains duels.
/// The battle scene has one for each fight mode and activates only that one.
class GameplayGenerator : public engine::Component {
public:
    static void Describe(engine::Type<GameplayGenerator>& type);

    /// The ship one place above the player's in the league; null if the table has no such row.
    static const ShipSetupData* OpponentRecord();

    /// Brings in the player's ship, or heals it and brings it back for the next duel.
    void SpawnPlayer();

    /// Goes on to the next pattern, the boss or the win.
    void OnPatternDead();
    void OnEnemyPatternSpawned(bool tutor);
    void FailedToSpawnPattern();
    void CompleteTutorial();

    void OnMpOpponentKilled();
    void StartNextLeagueFight();

    PlayerScript* GetTargetPlayer(bool mpOpponent) const { return mpOpponent ? opponentPlayer : Player; }
    /// The object of the target's `RocketTargerMarker`, or null.
    engine::Object* GetRocketTarget(bool isForPlayerRocket, float shooterXPos) const;

    void AddCoin(PiastreScript& coin);
    void DrawnCoins();

    /// Only the first call of a battle counts.
    void TekeScreenshot();
    /// Gives everything back to the pools, a little at a time.
    void DespawnLevel();

    /// The pigs of all the level's patterns. It can be 0.
    inline static int EnemiesInLvlCount = 0;

    engine::Ref<PlayerScript> Player, opponentPlayer;
    engine::Ref<PigPatternScript> CurrentPatternScript;
    engine::Ref<BossScript> CurrentBoss;
    std::optional<engine::Picture> screenshotTexture;

private:
    using PatternQueue = std::deque<engine::Ref<PigPatternScript>>;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void FollowResizedView();

    bool SpawnOwnShip();
    void OnPlayerBecomeVisible();
    engine::Routine TearDown();
    static void DespawnShip(PlayerScript* ship);
    float CameraX() const;

    void SpawnLevelPatterns();
    void QueuePattern(const std::string& name, PatternQueue& queue);
    PigPatternScript& TakeNextPattern(PatternQueue& queue, float rightEdge, bool onScreen);
    void AddObject();
    void SpawnTutorialPattern();
    void ShowTutorial();
    void GenerateBoss();

    void GenerateMpOpponent();
    void DespawnOpponentShip();
    void RealOpponentShipDespawn();

    engine::Ref<Scenery> scenery;
    engine::Ref<CameraFollow> cameraScript;
    engine::Ref<engine::Object> mpOpponentContainer;

    // Widths of the view in world units: now, at the start, and zoomed out for a duel.
    float screenWidthInPoints = 0, origScreenWidthInPoints = 0, leagueFightCameraWidthInPoints = 0;
    float aspect = 0;          // of the screen that those widths are for
    float cameraOrigXPos = 0;  // when the player's ship last came in
    bool cameraZoomed = false;
    bool lvlDespawned = false;

    PatternQueue tutorialPatterns, availablePatterns;
    std::vector<engine::Ref<PiastreScript>> coins;
};

}  // namespace game
