/*
 * Binds the sound manager's fields and methods to text names, so that they can be reached by
 * string as well as by C++ identifier. `Describe` is the entry point and fills one `type` object
 * in two passes, first the fields and then the methods. An entry pairs a name with a pointer to a
 * member; nothing is played here. Blank lines split both tables into seven groups in the same
 * order, so a new sound's field and method have matching places.
 */
#include "game/shell/sfx_manager.h"

namespace game {

// `Singletons::UnregisterAllSingletons` drops this type by comparing its name with the literal
// "SfxManager". Renaming the class means changing that string too, or the instance would stay
// registered from one scene to the next.
ENGINE_COMPONENT(SfxManager);

// Both halves add to the same `type` and neither reads what the other added, so their order does
// not matter to this code. Both must run, though: without the second, the fields would be
// described but a call by method name would find nothing.
void SfxManager::Describe(engine::Type<SfxManager>& type) {
    DescribeSounds(type);
    DescribeEvents(type);
}

// The string is the name seen from outside and the pointer is what it leads to. The compiler
// checks the pointer alone: once a member is renamed, its old string still compiles and still
// works. So a member can be renamed freely, while a string may change only together with whatever
// refers to it. The two need not agree: `SpriteButton` binds "onClick" to `m_OnClick`.
void SfxManager::DescribeSounds(engine::Type<SfxManager>& type) {
    type.Field("LittleShipShotAudio", &SfxManager::LittleShipShotAudio);
    type.Field("OctopusShotAudio", &SfxManager::OctopusShotAudio);
    type.Field("CrowShotAudio", &SfxManager::CrowShotAudio);
    type.Field("EnemyTorpedoShotAudio", &SfxManager::EnemyTorpedoShotAudio);
    type.Field("EnemyAirshipShotAudio", &SfxManager::EnemyAirshipShotAudio);
    type.Field("EnemyMachineGunShotAudio", &SfxManager::EnemyMachineGunShotAudio);
    type.Field("GullShotAudio", &SfxManager::GullShotAudio);
    type.Field("LobsterShotAudio", &SfxManager::LobsterShotAudio);
    type.Field("SteamerShotAudio", &SfxManager::SteamerShotAudio);
    type.Field("RocketShotAudio", &SfxManager::RocketShotAudio);
    type.Field("BombDropAudio", &SfxManager::BombDropAudio);
    type.Field("HealAudio", &SfxManager::HealAudio);
    type.Field("RushAttackAudio", &SfxManager::RushAttackAudio);
    // From here on some keys start with a small letter and others with a capital, as
    // `bossBarrelAttack` and `BossAppearAudio` do. Copy a key from this table rather than deriving
    // it from a naming rule.
    type.Field("bossBarrelAttack", &SfxManager::bossBarrelAttack);
    // Of the three `lightningGun` fields, the last two have a method of nearly the same name in
    // `DescribeEvents`. There is no `LightningGunOpen` to call; `PlayEnemyTeslaSound` stands in
    // that place in the list.
    type.Field("lightningGunOpen", &SfxManager::lightningGunOpen);
    type.Field("lightningGunLoop", &SfxManager::lightningGunLoop);
    type.Field("lightningGunClose", &SfxManager::lightningGunClose);
    type.Field("BossAppearAudio", &SfxManager::BossAppearAudio);

    // Here the two tables differ most: fifteen fields face three methods. The twelve
    // `DeathFromShot` fields have no method key that resembles theirs, so a caller that works by
    // name cannot ask for, say, a "PlaySharkDeathFromShot". The last three fields are the ones
    // that the method names echo.
    type.Field("LittleShipDeathFromShotAudio", &SfxManager::LittleShipDeathFromShotAudio);
    type.Field("SharkDeathFromShotAudio", &SfxManager::SharkDeathFromShotAudio);
    type.Field("OctopusDeathFromShotAudio", &SfxManager::OctopusDeathFromShotAudio);
    type.Field("DynamicDeathFromShotAudio", &SfxManager::DynamicDeathFromShotAudio);
    type.Field("CrowDeathFromShotAudio", &SfxManager::CrowDeathFromShotAudio);
    type.Field("AirshipDeathFromShotAudio", &SfxManager::AirshipDeathFromShotAudio);
    type.Field("GullDeathFromShotAudio", &SfxManager::GullDeathFromShotAudio);
    type.Field("LobsterDeathFromShotAudio", &SfxManager::LobsterDeathFromShotAudio);
    type.Field("SteamerDeathFromShotAudio", &SfxManager::SteamerDeathFromShotAudio);
    type.Field("MineDeathFromShotAudio", &SfxManager::MineDeathFromShotAudio);
    type.Field("MarlinDeathFromShotAudio", &SfxManager::MarlinDeathFromShotAudio);
    type.Field("CthulhuDeathFromShotAudio", &SfxManager::CthulhuDeathFromShotAudio);
    type.Field("BossDeathAudio", &SfxManager::BossDeathAudio);
    type.Field("enemyDieFromCrash", &SfxManager::enemyDieFromCrash);
    type.Field("enemyDieFromTesla", &SfxManager::enemyDieFromTesla);

    // The key does not tell what kind of value the member holds. `Field` is given just the member
    // pointer, and the same call serves single references and lists, as `cutoutRect` and
    // `squareCutoutRect` in `TutorialBlackout` show. Look at the member's declaration before
    // filling a field in.
    type.Field("ShipShotAudioSources", &SfxManager::ShipShotAudioSources);
    // The spelling is part of the key, here as in `PiratesRessurectAudio` below. Correcting the
    // string alone compiles, but then no longer matches anything that was written with the old
    // one.
    type.Field("piratShipStart", &SfxManager::piratShipStart);
    type.Field("PiratesDeathAudio", &SfxManager::PiratesDeathAudio);
    type.Field("PiratesRessurectAudio", &SfxManager::PiratesRessurectAudio);
    type.Field("weaponSelectAudio", &SfxManager::weaponSelectAudio);
    type.Field("aimAudio", &SfxManager::aimAudio);
    type.Field("wrongAimAudio", &SfxManager::wrongAimAudio);
    type.Field("maxStretchSound", &SfxManager::maxStretchSound);
    type.Field("shieldOnAudio", &SfxManager::shieldOnAudio);
    type.Field("shieldOffAudio", &SfxManager::shieldOffAudio);
    type.Field("piastrePickupAudio", &SfxManager::piastrePickupAudio);
    type.Field("piratShouts", &SfxManager::piratShouts);
    type.Field("winShouts", &SfxManager::winShouts);

    type.Field("ShipBulletHitAudio", &SfxManager::ShipBulletHitAudio);
    type.Field("BossBulletHitAudio", &SfxManager::BossBulletHitAudio);
    type.Field("rocketHitAudio", &SfxManager::rocketHitAudio);
    type.Field("torpedoHitAudio", &SfxManager::torpedoHitAudio);
    type.Field("cannonHitAudio", &SfxManager::cannonHitAudio);
    type.Field("sniperHitAudio", &SfxManager::sniperHitAudio);
    type.Field("harpoonHitAudio", &SfxManager::harpoonHitAudio);
    type.Field("barrelHitAudio", &SfxManager::barrelHitAudio);
    type.Field("ThunderStrikeAudioSources", &SfxManager::ThunderStrikeAudioSources);
    // Three separate fields share the `waterSplash` stem, while two methods carry `WaterSplash` in
    // their names, which is why this group has twelve fields and eleven methods.
    // `waterSplashAudio2` is a key of its own, not an element of a list.
    type.Field("waterSplashes", &SfxManager::waterSplashes);
    type.Field("waterSplashAudio", &SfxManager::waterSplashAudio);
    type.Field("waterSplashAudio2", &SfxManager::waterSplashAudio2);

    // The endings vary between `Audio`, `Sound` and none at all, and the methods vary
    // independently: `purchasedPiastre` is a field, `PlayPurchasePiastreSound` a method. Putting
    // "Play" before a field's key therefore does not give a method's key.
    type.Field("buttonClickAudio", &SfxManager::buttonClickAudio);
    type.Field("counterSound", &SfxManager::counterSound);
    type.Field("windowOpenAudio", &SfxManager::windowOpenAudio);
    type.Field("windowCloseAudio", &SfxManager::windowCloseAudio);
    type.Field("harborItemSelectedAudio", &SfxManager::harborItemSelectedAudio);
    type.Field("bottleCrackAudio", &SfxManager::bottleCrackAudio);
    type.Field("mapItemUnlockedSound", &SfxManager::mapItemUnlockedSound);
    type.Field("shipyardInOutAudio", &SfxManager::shipyardInOutAudio);
    type.Field("itemInstallSound", &SfxManager::itemInstallSound);
    type.Field("sellItemSound", &SfxManager::sellItemSound);
    type.Field("upgradeItemSound", &SfxManager::upgradeItemSound);
    type.Field("itemDismantleSound", &SfxManager::itemDismantleSound);
    type.Field("breedSound", &SfxManager::breedSound);
    type.Field("purchasedPiastre", &SfxManager::purchasedPiastre);
    type.Field("purchasedRuby", &SfxManager::purchasedRuby);
    type.Field("purchasedReal", &SfxManager::purchasedReal);

    // The field says `Tick` where the method says `Click`, but both keep the spelling "rullete",
    // so a search that ignores case finds the pair by that stem.
    type.Field("rulleteTickSound", &SfxManager::rulleteTickSound);
    type.Field("announceCatsAppearSound", &SfxManager::announceCatsAppearSound);
    type.Field("announceNamesAppearSound", &SfxManager::announceNamesAppearSound);
    type.Field("vsSound", &SfxManager::vsSound);
    type.Field("announceEndSound", &SfxManager::announceEndSound);

    type.Field("winAudio", &SfxManager::winAudio);
    type.Field("rewardAudio", &SfxManager::rewardAudio);
    type.Field("lvlUpAudio", &SfxManager::lvlUpAudio);
    type.Field("tableRewardSound", &SfxManager::tableRewardSound);
    type.Field("starAppearSound", &SfxManager::starAppearSound);
    type.Field("starAddToCounterSound", &SfxManager::starAddToCounterSound);
    type.Field("starBreakSound", &SfxManager::starBreakSound);
    type.Field("chestOpenAudio", &SfxManager::chestOpenAudio);
    // `lootBoxPresentationSound` and `lootBoxOpenSound` have a capital B, `lootboxLvlUpSound` has
    // a small one, and the three methods are all spelled `Lootbox`.
    type.Field("lootBoxPresentationSound", &SfxManager::lootBoxPresentationSound);
    type.Field("lootBoxOpenSound", &SfxManager::lootBoxOpenSound);
    type.Field("lootboxLvlUpSound", &SfxManager::lootboxLvlUpSound);
    type.Field("dropItemPreviewSound", &SfxManager::dropItemPreviewSound);
    type.Field("doubleRewardFinishClick", &SfxManager::doubleRewardFinishClick);
    type.Field("fortuneWheelStart", &SfxManager::fortuneWheelStart);
    type.Field("fortuneWheelStop", &SfxManager::fortuneWheelStop);
}

// Methods listed here can be called by name, as `UiTopPanel` does with its own through
// `Call("ShowHarborPromoButtons", ...)`. One that C++ calls directly needs no entry:
// `HandelAudioSettings` is used by `UiTopPanel` and is absent here. Keep the listed names free of
// overloads, since `&SfxManager::Name` alone does not say which overload is meant.
void SfxManager::DescribeEvents(engine::Type<SfxManager>& type) {
    type.Method("PlayLittleShipShot", &SfxManager::PlayLittleShipShot);
    type.Method("PlayOctopusShot", &SfxManager::PlayOctopusShot);
    type.Method("PlayCrowShot", &SfxManager::PlayCrowShot);
    type.Method("PlayTorpedoShot", &SfxManager::PlayTorpedoShot);
    type.Method("PlayAirshipShot", &SfxManager::PlayAirshipShot);
    type.Method("PlayMachineGunShot", &SfxManager::PlayMachineGunShot);
    type.Method("PlayGullShot", &SfxManager::PlayGullShot);
    type.Method("PlayLobsterShot", &SfxManager::PlayLobsterShot);
    type.Method("PlaySteamerShot", &SfxManager::PlaySteamerShot);
    type.Method("PlayRocketShot", &SfxManager::PlayRocketShot);
    type.Method("PlayBombDrop", &SfxManager::PlayBombDrop);
    type.Method("PlayHealSound", &SfxManager::PlayHealSound);
    type.Method("PlayRushAttackSound", &SfxManager::PlayRushAttackSound);
    type.Method("PlayBossBarrelAttack", &SfxManager::PlayBossBarrelAttack);
    type.Method("PlayEnemyTeslaSound", &SfxManager::PlayEnemyTeslaSound);
    // This key and the next differ from the fields `lightningGunLoop` and `lightningGunClose` in
    // the first letter alone. They also lack the "Play" with which the other keys of this table
    // begin, `SetCounterSoundPlaying` excepted.
    type.Method("LightningGunLoop", &SfxManager::LightningGunLoop);
    type.Method("LightningGunClose", &SfxManager::LightningGunClose);
    type.Method("PlayBossAppear", &SfxManager::PlayBossAppear);

    type.Method("PlayBossDeathAudio", &SfxManager::PlayBossDeathAudio);
    type.Method("PlayDeathFromCrashAudio", &SfxManager::PlayDeathFromCrashAudio);
    type.Method("PlayDeathFromTeslaAudio", &SfxManager::PlayDeathFromTeslaAudio);

    type.Method("PlayShipShotAudio", &SfxManager::PlayShipShotAudio);
    type.Method("PlayPiratShipStart", &SfxManager::PlayPiratShipStart);
    type.Method("PlayPiratesDeath", &SfxManager::PlayPiratesDeath);
    type.Method("PlayPiratesRessurect", &SfxManager::PlayPiratesRessurect);
    type.Method("PlayWeaponSelectAudio", &SfxManager::PlayWeaponSelectAudio);
    type.Method("PlayAimAudio", &SfxManager::PlayAimAudio);
    type.Method("PlayWrongAimAudio", &SfxManager::PlayWrongAimAudio);
    type.Method("PlayMaxStretchSound", &SfxManager::PlayMaxStretchSound);
    type.Method("PlayShieldOnSound", &SfxManager::PlayShieldOnSound);
    type.Method("PlayShieldOffSound", &SfxManager::PlayShieldOffSound);
    type.Method("PlayPiastrePickupSound", &SfxManager::PlayPiastrePickupSound);
    // The last two methods of this group stand where `piratShouts` and `winShouts` stand among the
    // fields, though the names share little more than "Shout". Keeping both tables in one order is
    // what makes such pairs easy to find.
    type.Method("PlayRandomShout", &SfxManager::PlayRandomShout);
    type.Method("PlayVictoryShout", &SfxManager::PlayVictoryShout);

    type.Method("PlayShipBulletHit", &SfxManager::PlayShipBulletHit);
    type.Method("PlayBossBulletHit", &SfxManager::PlayBossBulletHit);
    type.Method("PlayRocketHitAudio", &SfxManager::PlayRocketHitAudio);
    type.Method("PlayTorpedoHitAudio", &SfxManager::PlayTorpedoHitAudio);
    type.Method("PlayCannonHitAudio", &SfxManager::PlayCannonHitAudio);
    type.Method("PlaySniperHitAudio", &SfxManager::PlaySniperHitAudio);
    type.Method("PlayHarpoonHitAudio", &SfxManager::PlayHarpoonHitAudio);
    type.Method("PlayBarrelHitAudio", &SfxManager::PlayBarrelHitAudio);
    type.Method("PlayThunderstrikeHitAudio", &SfxManager::PlayThunderstrikeHitAudio);
    type.Method("PlayRandomWaterSplash", &SfxManager::PlayRandomWaterSplash);
    type.Method("PlayWaterSplashEffect", &SfxManager::PlayWaterSplashEffect);

    type.Method("PlayButtonClick", &SfxManager::PlayButtonClick);
    type.Method("SetCounterSoundPlaying", &SfxManager::SetCounterSoundPlaying);
    type.Method("PlayWindowOpen", &SfxManager::PlayWindowOpen);
    type.Method("PlayWindowClose", &SfxManager::PlayWindowClose);
    type.Method("PlayHarborItemSelectedSound", &SfxManager::PlayHarborItemSelectedSound);
    type.Method("PlayBottleCrackSound", &SfxManager::PlayBottleCrackSound);
    type.Method("PlayMapItemUnlockedSound", &SfxManager::PlayMapItemUnlockedSound);
    type.Method("PlayShipyardInOutAudio", &SfxManager::PlayShipyardInOutAudio);
    type.Method("PlayItemInstallSound", &SfxManager::PlayItemInstallSound);
    // The word order turns round between the tables: the fields are `sellItemSound` and
    // `upgradeItemSound`, the methods `PlayItemSellSound` and `PlayItemUpgradeSound`.
    type.Method("PlayItemSellSound", &SfxManager::PlayItemSellSound);
    type.Method("PlayItemUpgradeSound", &SfxManager::PlayItemUpgradeSound);
    type.Method("PlayItemDismantleSound", &SfxManager::PlayItemDismantleSound);
    type.Method("PlayBreedSound", &SfxManager::PlayBreedSound);
    type.Method("PlayPurchasePiastreSound", &SfxManager::PlayPurchasePiastreSound);
    type.Method("PlayPurchaseRubySound", &SfxManager::PlayPurchaseRubySound);
    type.Method("PlayPurchaseRealSound", &SfxManager::PlayPurchaseRealSound);

    type.Method("PlayRulleteClick", &SfxManager::PlayRulleteClick);
    type.Method("PlayAnnounceCatsAppearSound", &SfxManager::PlayAnnounceCatsAppearSound);
    type.Method("PlayAnnounceNamesAppearSound", &SfxManager::PlayAnnounceNamesAppearSound);
    type.Method("PlayVsSound", &SfxManager::PlayVsSound);
    type.Method("PlayAnnounceEndSound", &SfxManager::PlayAnnounceEndSound);

    type.Method("PlayWinSound", &SfxManager::PlayWinSound);
    type.Method("PlayRewardSound", &SfxManager::PlayRewardSound);
    type.Method("PlayLvlUpSound", &SfxManager::PlayLvlUpSound);
    type.Method("PlayPrizeInTable", &SfxManager::PlayPrizeInTable);
    type.Method("PlayStarAppearSound", &SfxManager::PlayStarAppearSound);
    type.Method("PlayAddStarToCounterSound", &SfxManager::PlayAddStarToCounterSound);
    type.Method("PlayStarBreakSound", &SfxManager::PlayStarBreakSound);
    type.Method("PlayOpenChestSound", &SfxManager::PlayOpenChestSound);
    type.Method("PlayLootboxPresentationSound", &SfxManager::PlayLootboxPresentationSound);
    type.Method("PlayLootboxOpenSound", &SfxManager::PlayLootboxOpenSound);
    type.Method("PlayLootboxLvlUpSound", &SfxManager::PlayLootboxLvlUpSound);
    type.Method("PlayDropItemPreviewSound", &SfxManager::PlayDropItemPreviewSound);
    type.Method("PlayDoubleRewardFinish", &SfxManager::PlayDoubleRewardFinish);
    type.Method("PlayFortuneWheelStart", &SfxManager::PlayFortuneWheelStart);
    type.Method("PlayFortuneWheelStop", &SfxManager::PlayFortuneWheelStop);
}

}  // namespace game
