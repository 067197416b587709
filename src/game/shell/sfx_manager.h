/*
 * Gives the game one call for each sound, so that callers need not know which player or list
 * stands behind it. Most methods just start their own player; the others pick from a list at
 * random, pick by number, or vary the pitch and volume first. The players are members filled from
 * data, after which `OnFilled` marks the looped ones, `OnInitOrAwake` subscribes to events, and
 * `OnStart` applies the saved sound mode. `SetPitchToAllAudio` reaches across the groups below, so
 * a new battle sound concerns that method too.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/sound_player.h"
#include "game/shell/singletons.h"

namespace game {

/// A scene's sound effects, with one method for each event of the game. A sound that is still playing starts over.
class SfxManager : public MonoSingleton {
public:
    static void Describe(engine::Type<SfxManager>& type);

    /// Silences the effects, or lets them be heard, as the saved sound mode says.
    void HandelAudioSettings();
    /// Bends the battle's sounds for slow motion.
    void SetPitchToAllAudio(float pitch);

    // Pig weapons
    void PlayLittleShipShot() { LittleShipShotAudio.Play(); }
    void PlayOctopusShot() { OctopusShotAudio.Play(); }
    void PlayCrowShot() { CrowShotAudio.Play(); }
    void PlayTorpedoShot() { EnemyTorpedoShotAudio.Play(); }
    void PlayAirshipShot() { EnemyAirshipShotAudio.Play(); }
    void PlayMachineGunShot() { EnemyMachineGunShotAudio.Play(); }
    void PlayGullShot() { GullShotAudio.Play(); }
    void PlayLobsterShot() { LobsterShotAudio.Play(); }
    void PlaySteamerShot() { SteamerShotAudio.Play(); }
    // The rocket shot, the bomb drop, the healing and the rush attack are not in the lists of
    // `SetPitchToAllAudio`, so they keep their pitch in slow motion.
    void PlayRocketShot() { RocketShotAudio.Play(); }
    void PlayBombDrop() { BombDropAudio.Play(); }
    void PlayHealSound() { HealAudio.Play(); }
    void PlayRushAttackSound() { RushAttackAudio.Play(); }
    void PlayBossBarrelAttack() { bossBarrelAttack.Play(); }
    // Shares its player with `LightningGunLoop`. It sounds with the pitch and volume last set
    // there, and either call starts the other's sound over.
    void PlayEnemyTeslaSound() { lightningGunOpen.Play(); }
    // Every call needs a `LightningGunClose` later, or the loop goes on sounding.
    void LightningGunLoop();
    void LightningGunClose();
    // An index past the end of the list starts again from its beginning.
    void PlayBossAppear(int idx);

    // Pig deaths
    /// Picks the cry by the start of the pig's object name, and counts the kill for its mission.
    void PlayDeathFromShotAudio(std::string_view enemyName);
    // Unlike a death from a shot, these three count for no mission.
    void PlayBossDeathAudio() { BossDeathAudio.Play(); }
    void PlayDeathFromCrashAudio() { enemyDieFromCrash.Play(); }
    void PlayDeathFromTeslaAudio() { enemyDieFromTesla.Play(); }

    // The ship and its crew
    /// Plays nothing for an index outside the list.
    void PlayShipShotAudio(int weaponIdx);
    void PlayPiratShipStart() { piratShipStart.Play(); }
    void PlayPiratesDeath() { PiratesDeathAudio.Play(); }
    void PlayPiratesRessurect() { PiratesRessurectAudio.Play(); }
    // Selecting, aiming and stretching keep their pitch in slow motion, while the shield sounds
    // below follow it.
    void PlayWeaponSelectAudio() { weaponSelectAudio.Play(); }
    void PlayAimAudio() { aimAudio.Play(); }
    void PlayWrongAimAudio() { wrongAimAudio.Play(); }
    void PlayMaxStretchSound() { maxStretchSound.Play(); }
    void PlayShieldOnSound() { shieldOnAudio.Play(); }
    void PlayShieldOffSound() { shieldOffAudio.Play(); }
    // This and the two shouts pick at random and stay silent if their list is empty.
    void PlayPiastrePickupSound() { PlayAny(piastrePickupAudio); }
    void PlayRandomShout() { PlayAny(piratShouts); }
    void PlayVictoryShout() { PlayAny(winShouts); }

    // Hits
    void PlayShipBulletHit() { PlayAny(ShipBulletHitAudio); }
    void PlayBossBulletHit() { PlayAny(BossBulletHitAudio); }
    // `PlayHit` draws a new pitch between 0.8 and 1.2, which replaces one set for slow motion. The
    // next four methods do the same.
    void PlayRocketHitAudio() { PlayHit(rocketHitAudio); }
    void PlayTorpedoHitAudio() { PlayHit(torpedoHitAudio); }
    void PlayCannonHitAudio() { PlayHit(cannonHitAudio); }
    void PlaySniperHitAudio() { PlayHit(sniperHitAudio); }
    void PlayHarpoonHitAudio() { PlayHit(harpoonHitAudio); }
    // Has no variation of its own, so it plays with the pitch that `SetPitchToAllAudio` left.
    void PlayBarrelHitAudio() { barrelHitAudio.Play(); }
    // Takes the sound by number and goes round the list, so the same index gives the same sound.
    void PlayThunderstrikeHitAudio(int index);
    // Draws from the list `waterSplashes`, while `PlayWaterSplashEffect` chooses between two
    // players of its own.
    void PlayRandomWaterSplash() { PlayAny(waterSplashes); }
    void PlayWaterSplashEffect();

    // Menus, the shipyard and the shop
    /// With a short buzz, if the player allows that. Every `Button` calls it; more calls in that frame add nothing.
    void PlayButtonClick();
    // The counter sound is looped, so each call with true needs one with false to end it.
    void SetCounterSoundPlaying(bool playing);
    // From here down, no sound is in the lists of `SetPitchToAllAudio`, so menus and rewards sound
    // the same during slow motion.
    void PlayWindowOpen() { windowOpenAudio.Play(); }
    void PlayWindowClose() { windowCloseAudio.Play(); }
    void PlayHarborItemSelectedSound() { harborItemSelectedAudio.Play(); }
    void PlayBottleCrackSound() { bottleCrackAudio.Play(); }
    void PlayMapItemUnlockedSound() { mapItemUnlockedSound.Play(); }
    void PlayShipyardInOutAudio() { shipyardInOutAudio.Play(); }
    void PlayItemInstallSound() { itemInstallSound.Play(); }
    void PlayItemSellSound() { sellItemSound.Play(); }
    void PlayItemUpgradeSound() { upgradeItemSound.Play(); }
    void PlayItemDismantleSound() { itemDismantleSound.Play(); }
    void PlayBreedSound() { breedSound.Play(); }
    void PlayPurchasePiastreSound() { purchasedPiastre.Play(); }
    void PlayPurchaseRubySound() { purchasedRuby.Play(); }
    void PlayPurchaseRealSound() { purchasedReal.Play(); }

    // Finding an opponent
    void PlayRulleteClick() { rulleteTickSound.Play(); }
    void PlayAnnounceCatsAppearSound() { announceCatsAppearSound.Play(); }
    void PlayAnnounceNamesAppearSound() { announceNamesAppearSound.Play(); }
    void PlayVsSound() { vsSound.Play(); }
    void PlayAnnounceEndSound() { announceEndSound.Play(); }

    // Rewards
    void PlayWinSound() { winAudio.Play(); }
    void PlayRewardSound() { rewardAudio.Play(); }
    void PlayLvlUpSound() { lvlUpAudio.Play(); }
    void PlayPrizeInTable() { tableRewardSound.Play(); }
    void PlayStarAppearSound() { starAppearSound.Play(); }
    void PlayAddStarToCounterSound() { starAddToCounterSound.Play(); }
    void PlayStarBreakSound() { starBreakSound.Play(); }
    void PlayOpenChestSound() { chestOpenAudio.Play(); }
    void PlayLootboxPresentationSound() { lootBoxPresentationSound.Play(); }
    void PlayLootboxOpenSound() { lootBoxOpenSound.Play(); }
    void PlayLootboxLvlUpSound() { lootboxLvlUpSound.Play(); }
    void PlayDropItemPreviewSound() { dropItemPreviewSound.Play(); }
    void PlayDoubleRewardFinish() { doubleRewardFinishClick.Play(); }
    void PlayFortuneWheelStart() { fortuneWheelStart.Play(); }
    void PlayFortuneWheelStop() { fortuneWheelStop.Play(); }

private:
    using Player = engine::SoundPlayer;
    using Variants = std::vector<Player>;

    // Needs the players to be filled, since it sets their loop flags.
    void OnFilled() override;
    void OnInitOrAwake() override;
    // Applies the sound mode known at the start; `OnRestored` covers a save that is restored
    // later.
    void OnStart() override { HandelAudioSettings(); }

    static void DescribeSounds(engine::Type<SfxManager>& type);
    static void DescribeEvents(engine::Type<SfxManager>& type);
    // Takes the list by reference, because the player that is started must be the member and not a
    // copy.
    static void PlayAny(Variants& variants);
    /// Varies the volume and the pitch, so that a volley does not sound like one sample.
    static void PlayHit(Player& hit);

    // No frame has the number -1, so the very first click is heard.
    int64_t lastClickFrame = -1;

    // Pig weapons
    Player LittleShipShotAudio, OctopusShotAudio, CrowShotAudio, EnemyTorpedoShotAudio, EnemyAirshipShotAudio,
        EnemyMachineGunShotAudio, GullShotAudio, LobsterShotAudio, SteamerShotAudio, RocketShotAudio, BombDropAudio,
        HealAudio, RushAttackAudio, bossBarrelAttack, lightningGunOpen, lightningGunLoop, lightningGunClose;
    // In order of the index given to `PlayBossAppear`.
    Variants BossAppearAudio;

    // Pig deaths
    Player BossDeathAudio, enemyDieFromCrash, enemyDieFromTesla;
    // The table in `PlayDeathFromShotAudio` ties these lists to object names. Some serve two
    // kinds: the steamer's cries are for "BarrelThrower" and "Rammer", and the mine's for "Bomb"
    // and "SubMiner".
    Variants LittleShipDeathFromShotAudio, SharkDeathFromShotAudio, OctopusDeathFromShotAudio,
        DynamicDeathFromShotAudio, CrowDeathFromShotAudio, AirshipDeathFromShotAudio, GullDeathFromShotAudio,
        LobsterDeathFromShotAudio, SteamerDeathFromShotAudio, MineDeathFromShotAudio, MarlinDeathFromShotAudio,
        CthulhuDeathFromShotAudio;

    // The ship and its crew
    Player piratShipStart, PiratesDeathAudio, PiratesRessurectAudio, weaponSelectAudio, aimAudio, wrongAimAudio,
        maxStretchSound, shieldOnAudio, shieldOffAudio;
    // `ShipShotAudioSources` is in order of weapon index, and the entry at index 1 must stay the
    // harpoon's, as that shot is not started over. The order of the other three lists does not
    // matter.
    Variants ShipShotAudioSources, piastrePickupAudio, piratShouts, winShouts;

    // Hits
    Player rocketHitAudio, torpedoHitAudio, cannonHitAudio, sniperHitAudio, harpoonHitAudio, barrelHitAudio,
        waterSplashAudio, waterSplashAudio2;
    // Only `ThunderStrikeAudioSources` is played by number; the others are picked from at random.
    Variants ShipBulletHitAudio, BossBulletHitAudio, ThunderStrikeAudioSources, waterSplashes;

    // Menus, the shipyard and the shop
    Player buttonClickAudio, counterSound, windowOpenAudio, windowCloseAudio, harborItemSelectedAudio, bottleCrackAudio,
        mapItemUnlockedSound, shipyardInOutAudio, itemInstallSound, sellItemSound, upgradeItemSound, itemDismantleSound,
        breedSound, purchasedPiastre, purchasedRuby, purchasedReal;

    // Finding an opponent
    Player rulleteTickSound, announceCatsAppearSound, announceNamesAppearSound, vsSound, announceEndSound;

    // Rewards
    Player winAudio, rewardAudio, lvlUpAudio, tableRewardSound, starAppearSound, starAddToCounterSound, starBreakSound,
        chestOpenAudio, lootBoxPresentationSound, lootBoxOpenSound, lootboxLvlUpSound, dropItemPreviewSound,
        doubleRewardFinishClick, fortuneWheelStart, fortuneWheelStop;
};

}  // namespace game
