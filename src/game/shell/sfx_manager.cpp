/*
 * Plays the scene's sounds, choosing or varying the sample where a bare `Play` would not do.
 * Callers reach it through one method per event, and these end in a few helpers: random pick,
 * numbered pick, varied hit and lowered pitch. Button clicks and restored saves reach it through
 * events that it subscribes to on start-up. Pitch and volume stay on a player after it has played,
 * so methods that share a player also share what was last set.
 */
#include "game/shell/sfx_manager.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "game/rewards/missions_controller_script.h"
#include "game/state/local_data.h"
#include "game/state/save_serize_struct.h"
#include "platform/device/device.h"

namespace game {
namespace {

using engine::Random;
using engine::SoundPlayer;

constexpr int kClickVibrationMilliseconds = 15;
constexpr int kUninterruptedShot = 1;  // the harpoon, whose rope has to run out
// A hit's volume lies between 0.8 and 1, and its pitch between 0.8 and 1.2.
constexpr float kHitVariation = 0.2f;
constexpr float kLightningSwitchLowest = 0.8f;
constexpr float kLightningLoopLowest = 0.95f;

/// Plays with a pitch and a volume that each lie between `lowest` and 1.
void PlayLowered(SoundPlayer& player, float lowest) {
    // Pitch and volume are drawn apart, so a quiet shot is not always a deep one.
    player.SetPitch(Random().Range(lowest, 1.f));
    player.SetVolume(Random().Range(lowest, 1.f));
    player.Play();
}

/// There may be more bosses or lightning bolts than sounds, so the list goes round.
void PlayNumbered(std::vector<SoundPlayer>& players, int index) {
    // With three sounds, index 4 plays the one at index 1. The check for an empty list also keeps
    // the remainder from dividing by zero.
    if (!players.empty()) players[static_cast<size_t>(index) % players.size()].Play();
}

}  // namespace

void SfxManager::OnFilled() {
    // Looped sounds go on until they are stopped: this one by `SetCounterSoundPlaying(false)`, the
    // lightning gun by `LightningGunClose`.
    counterSound.SetLoop(true);
    lightningGunLoop.SetLoop(true);
}

void SfxManager::OnInitOrAwake() {
    // The manager is looked up at the time of the click, not captured.
    engine::Button::anyClicked.Subscribe(*this, [] { Singletons::Get<SfxManager>()->PlayButtonClick(); });
    // A restored save may bring another sound mode, so the volume is set again.
    SaveSerizeStruct::OnRestored.Subscribe(*this, [this] { HandelAudioSettings(); });
}

void SfxManager::HandelAudioSettings() {
    // Only `kSilent` mutes; any other mode gives full volume. The listener is changed, so the
    // volumes that `PlayHit` and `PlayLowered` set on the players do not matter here.
    engine::Audio::Get().SetListenerVolume(LocalData::SfxMusicMode == SoundMode::kSilent ? 0 : 1);
}

// The pitch is set and not multiplied, so a call with 1 after one with 0.5 brings back the normal
// pitch. It lasts until the next call, except on players whose own method draws a new pitch at
// each play, such as those of `PlayHit` and `PlayLowered`. A new sound follows slow motion only if
// it is added to one of the two lists.
void SfxManager::SetPitchToAllAudio(float pitch) {
    for (Player* player : {&LittleShipShotAudio,   &OctopusShotAudio,      &CrowShotAudio,
                           &EnemyTorpedoShotAudio, &EnemyAirshipShotAudio, &EnemyMachineGunShotAudio,
                           &GullShotAudio,         &LobsterShotAudio,      &SteamerShotAudio,
                           &bossBarrelAttack,      &PiratesDeathAudio,     &PiratesRessurectAudio,
                           &enemyDieFromCrash,     &enemyDieFromTesla,     &BossDeathAudio,
                           &waterSplashAudio,      &waterSplashAudio2,     &rocketHitAudio,
                           &torpedoHitAudio,       &barrelHitAudio,        &lightningGunOpen,
                           &lightningGunLoop,      &lightningGunClose,     &shieldOnAudio,
                           &shieldOffAudio,        &piratShipStart})
        player->SetPitch(pitch);

    for (Variants* variants : {&LittleShipDeathFromShotAudio,
                               &SharkDeathFromShotAudio,
                               &OctopusDeathFromShotAudio,
                               &DynamicDeathFromShotAudio,
                               &CrowDeathFromShotAudio,
                               &AirshipDeathFromShotAudio,
                               &GullDeathFromShotAudio,
                               &LobsterDeathFromShotAudio,
                               &SteamerDeathFromShotAudio,
                               &MineDeathFromShotAudio,
                               &MarlinDeathFromShotAudio,
                               &CthulhuDeathFromShotAudio,
                               &ShipShotAudioSources,
                               &ShipBulletHitAudio,
                               &BossBulletHitAudio,
                               &BossAppearAudio,
                               &piastrePickupAudio,
                               &ThunderStrikeAudioSources,
                               &piratShouts,
                               &winShouts,
                               &waterSplashes})
        for (Player& player : *variants) player.SetPitch(pitch);
}

void SfxManager::LightningGunLoop() {
    // The opening and the loop start together, and the loop simply outlasts the opening.
    PlayLowered(lightningGunOpen, kLightningSwitchLowest);
    PlayLowered(lightningGunLoop, kLightningLoopLowest);
}

void SfxManager::LightningGunClose() {
    lightningGunLoop.Stop();
    PlayLowered(lightningGunClose, kLightningSwitchLowest);
}

void SfxManager::PlayBossAppear(int idx) { PlayNumbered(BossAppearAudio, idx); }

void SfxManager::PlayDeathFromShotAudio(std::string_view enemyName) {
    const struct {
        std::string_view prefix;
        Variants& cries;
        const char* mission = nullptr;
    } kinds[] = {
        {"LittleShip", LittleShipDeathFromShotAudio, "Mission_Kill_Pig-boat"},
        {"Octopus", OctopusDeathFromShotAudio},
        {"Dynamic", DynamicDeathFromShotAudio},
        {"Crow", CrowDeathFromShotAudio, "Mission_Kill_Pig-air"},
        {"Airship", AirshipDeathFromShotAudio},
        {"Shark", SharkDeathFromShotAudio, "Mission_Kill_Pig-sub"},
        {"Bomb", MineDeathFromShotAudio},
        {"Cthulhu", CthulhuDeathFromShotAudio},
        {"Gull", GullDeathFromShotAudio},
        {"Lobster", LobsterDeathFromShotAudio},
        {"Marlin", MarlinDeathFromShotAudio},
        {"BarrelThrower", SteamerDeathFromShotAudio},
        {"Rammer", SteamerDeathFromShotAudio},
        {"SubMiner", MineDeathFromShotAudio},
        {"Doctor", LittleShipDeathFromShotAudio},
    };
    // The first matching prefix wins, so a prefix that begins another one would have to stand
    // after it. An object named "Crow 2" plays a crow's cry and adds 1 to "Mission_Kill_Pig-air".
    // "Doctor" shares the cries of "LittleShip" but counts for no mission, and an unlisted name
    // does nothing.
    for (const auto& kind : kinds) {
        if (!enemyName.starts_with(kind.prefix)) continue;
        PlayAny(kind.cries);
        // Counted even when the list of cries is empty.
        if (kind.mission) MissionsControllerScript::IncrementMissionProgressIfActive(kind.mission, 1);
        return;
    }
}

void SfxManager::PlayShipShotAudio(int weaponIdx) {
    if (weaponIdx < 0 || weaponIdx >= std::ssize(ShipShotAudioSources)) return;
    Player& shot = ShipShotAudioSources[weaponIdx];
    // Index 1 is left to finish if it is still playing; any other weapon starts its sound over.
    if (weaponIdx != kUninterruptedShot || !shot.IsPlaying()) shot.Play();
}

void SfxManager::PlayThunderstrikeHitAudio(int index) { PlayNumbered(ThunderStrikeAudioSources, index); }

void SfxManager::PlayWaterSplashEffect() { (Random().Range(0, 2) == 0 ? waterSplashAudio : waterSplashAudio2).Play(); }

void SfxManager::PlayButtonClick() {
    // The exchange stores this frame and returns the one before it. Two calls in frame 50
    // therefore compare 49 or less, which passes, and then 50, which returns before the sound and
    // the buzz.
    if (std::exchange(lastClickFrame, engine::Time::Frame()) == engine::Time::Frame()) return;
    buttonClickAudio.Play();
    if (LocalData::IsVibroEnabled) platform::Device::Get().Vibrate(kClickVibrationMilliseconds);
}

void SfxManager::SetCounterSoundPlaying(bool playing) {
    if (playing)
        counterSound.Play();
    else
        counterSound.Stop();
}

void SfxManager::PlayAny(Variants& variants) {
    // An empty list is silent, as there is nothing to pick from.
    if (!variants.empty()) Random().Pick(variants).Play();
}

void SfxManager::PlayHit(Player& hit) {
    // Both values are drawn anew around 1, so variations do not add up from hit to hit.
    hit.SetVolume(1 + Random().Range(-kHitVariation, 0.f));
    hit.SetPitch(1 + Random().Range(-kHitVariation, kHitVariation));
    hit.Play();
}

}  // namespace game
