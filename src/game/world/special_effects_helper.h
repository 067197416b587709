#pragma once

#include <vector>

#include "game/shell/mono_singleton.h"

namespace engine {
class LineRenderer;
}

namespace game {

class CameraFollow;
class CameraShake;
class ConnectTutorialHand;
class EscHandler;
class GameHUDScript;
class GameplayGenerator;
class PlayerScript;
class SfxManager;

/// The battle's hub: it holds what all of the battle shares, plays the effects and governs the pace of game time.
class SpecialEffectsHelper : public MonoSingleton {
public:
    static void Describe(engine::Type<SpecialEffectsHelper>& type);

    /// Spawns a pooled effect, which goes back by itself. Null when its pool is dry.
    static engine::Object* SpawnEffect(std::string_view name, engine::Vec2 position, engine::Rotation rotation = {});

    // Muzzle flashes
    static void CannonEffect(engine::Vec2 position, bool isEnemy);
    static void RifleShot(const engine::Object& parent);
    /// Points along the parent's x axis and moves with it.
    static void EnemyShotEffect(engine::Vec2 position, engine::Object& parent);

    // Hits, each with its sound and its jolt of the camera
    static void RocketHitExplosion(engine::Vec2 position);
    static void TorpedoHitExplosion(engine::Vec2 position);
    static void CannonHitExplosion(engine::Vec2 position);
    static void SniperHitExplosion(engine::Vec2 position);
    static void HarpoonHitExplosion(engine::Vec2 position);
    static void HitExplosion(engine::Vec2 position);
    static void HitExplosionBig(engine::Vec2 position);
    static void BulletHitEffect(engine::Vec2 position);
    static void BossBarrelHitEffect(engine::Vec2 position);
    static void BarellExplosion(engine::Vec2 position);
    static void CrashHit(engine::Vec2 position);
    static void PlayWaterSplashEffect(engine::Vec2 position);
    void ThunderHit(engine::Vec2 position);

    /// Sets the pace of the game and the pitch of its sounds at once: 1 is normal, 0 a full stop. The physics and the
    /// longest frame slow down with it, so that motion stays as smooth in real time.
    static void SlowMotion(float scale);
    /// Normal pace, from the game's start and for a new scene, where the last battle may have been left in a pause or
    /// in slow motion. The pitch of the sounds is left alone.
    static void RestoreNormalPace();
    /// Slows down to a stop, or to a crawl. Rates are the change of the time scale in a real second.
    void SlowTimeScale(float slowingRate, bool notFullStop);
    /// Speeds up from a standstill, whatever the pace was.
    void RestoreTimeScale(float restoreRate);
    /// Leaves the pace where the slow-down has brought it.
    void StopTimeSlowing();

    /// Hands the ship the scene's menus and aiming line, and has it build itself.
    void SetPlayerScript(PlayerScript& ship);
    void ShowTutorial(int tutorialIdx, engine::Vec2 enemyPos);
    void HideConnectTutorialHand();
    bool ShowStartLvlDialogIfExists();
    void EnableDeathCamera();

    game::EscHandler* EscHandler() const { return escHandler; }
    GameHUDScript* GameHud() const { return gameHud; }

    static constexpr int kNoTutorial = -1, kCaptainShotTutorial = 0;

    inline static engine::Ref<CameraShake> CameraShaker;
    inline static engine::Ref<GameplayGenerator> generator;
    inline static engine::Ref<engine::Object> groundContainer;
    inline static engine::Ref<SfxManager> sfxManager;
    inline static bool is43Screen = false;
    inline static int currentTutorial = kNoTutorial;

    engine::Ref<CameraFollow> cameraFollowScript;

private:
    void OnInitOrAwake() override;

    void EndRamps();
    engine::Routine Ramp(float scale, float target, float rate);
    /// Gives the place where the hand starts its drag.
    engine::Vec2 SpotlightCaptain();

    engine::Ref<game::EscHandler> escHandler;
    engine::Ref<GameHUDScript> gameHud;
    engine::Ref<engine::LineRenderer> sightLine;
    engine::Ref<engine::Object> Ground;
    /// Used in turn.
    std::vector<engine::Ref<engine::Object>> ThunderStrikeParticles;
    int currentThunderIdx = 0;

    engine::Ref<ConnectTutorialHand> handScript;
    engine::RoutineHandle slowing, restoring;
};

}  // namespace game
