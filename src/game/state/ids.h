#pragma once

// The plain integers that saves, data files and the backend share. None of them may change.

namespace game {

constexpr int kTierCount = 15;
constexpr int kMaxTier = kTierCount - 1;
constexpr int kTiersPerQuality = 5;
/// Items count their levels from 0; the player sees them from 1.
constexpr int kMaxItemLevel = 10;
constexpr int kShipSlotCount = 4;
constexpr int kLootboxSlotCount = 4;
constexpr int kMaxLootboxLevel = 3;
/// The last league with a balance of its own. Winning it leads to `kMaxLeague`, where only prestige is left.
constexpr int kLeagueCount = 15;
constexpr int kMaxLeague = 16;
constexpr int kAdventureLevelCount = 21;
constexpr int kSpecialPackCount = 5;
constexpr int kZoneCount = 3;

/// Catalogue ids.
namespace ItemId {
/// An empty slot; to a roll, any item.
constexpr int kNone = -1;
constexpr int kSubmarine = 0;
constexpr int kBoat = 1;
constexpr int kAirship = 2;
constexpr int kTorpedo = 1000;
constexpr int kSniper = 1001;
constexpr int kHarpoon = 1002;
constexpr int kCannon = 1003;
constexpr int kCaptain = 1004;
constexpr int kBandolierStun = 10000;
constexpr int kBandolierMulti = 10001;
constexpr int kBandolierPiercing = 10002;
constexpr int kBerserk = 10003;
constexpr int kPigGeneratorDoctor = 10004;
constexpr int kPigGeneratorMk1 = 10005;
constexpr int kPigGeneratorMk2 = 10006;
constexpr int kShield = 990000;

constexpr int kFirstCat = 1000;
constexpr int kFirstGadget = 10000;
}  // namespace ItemId

/// Catalogue types. The sniper and the harpoon swap numbers between id and type: a cat's type ends in the same digit as
/// the hull type it is strong against.
namespace ItemType {
constexpr int kNone = -1;
constexpr int kSubmarine = 0;
constexpr int kBoat = 1;
constexpr int kAirship = 2;
constexpr int kTorpedo = 1000;
constexpr int kHarpoon = 1001;
constexpr int kSniper = 1002;
/// The captain's type too.
constexpr int kCannon = 1003;
constexpr int kBandolier = 10000;
constexpr int kBerserk = 10001;
constexpr int kPigGenerator = 10002;
constexpr int kShield = 10003;

constexpr int kFirstCat = 1000;
constexpr int kFirstGadget = 10000;
}  // namespace ItemType

namespace Quality {
constexpr int kWood = 0;
constexpr int kIron = 1;
constexpr int kGold = 2;
}  // namespace Quality

/// Values of `LocalData::FightMode`.
namespace Fight {
constexpr int kLeague = 0;
constexpr int kAdventure = 1;
constexpr int kPigHunt = 2;
}  // namespace Fight

/// Values of `LocalData::SfxMusicMode`.
namespace SoundMode {
constexpr int kAll = 0;
constexpr int kEffectsOnly = 1;
constexpr int kSilent = 2;
constexpr int kCount = 3;
}  // namespace SoundMode

/// What dealt a hit.
namespace WeaponId {
constexpr int kCrash = 0;
constexpr int kTorpedo = 500;
constexpr int kHarpoon = 501;
constexpr int kRifle = 502;
/// Also every pig's shot, and every pig or boss that crashes into a ship.
constexpr int kCannon = 503;
constexpr int kTesla = 508;
constexpr int kShieldRam = 509;
constexpr int kPigBomb = 5003;
constexpr int kPigMine = 5004;
}  // namespace WeaponId

/// Where a target lives.
namespace Exposure {
constexpr int kUnderwater = 2000;
constexpr int kWater = 2001;
constexpr int kAir = 2002;
}  // namespace Exposure

/// Whether a weapon id or cat type deals its extra damage to an exposure or hull type.
constexpr bool IsWeakness(int weapon, int exposure) { return weapon % 10 == exposure % 10; }

/// Values of `Lootbox::imgIdx`.
namespace LootboxImage {
constexpr int kRegular = 0;
/// A league's prize, and the rare box of a fight.
constexpr int kRare = 1;
constexpr int kAdvertisement = 2;
/// The shop's four boxes follow in order.
constexpr int kFirstShop = 3;
constexpr int kPension = 7;
constexpr int kMissions = 8;
}  // namespace LootboxImage

}  // namespace game
