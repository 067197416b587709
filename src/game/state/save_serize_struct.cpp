/*
 * Packs the player's progress into one JSON snapshot and restores it from such a text.
 * ForEachField lists each travelling field once, and both directions walk that list: Write passes
 * each field through Capture, while Read parses it and passes it through Stage. Read only collects
 * pending writes and fills the snapshot's own lists, throwing JsonError on the first bad value, so
 * the game's state is still whole when a snapshot is refused. Apply, which must follow a Read that
 * succeeded, then runs the writes, replaces the items and lootboxes, rebuilds the unlocked
 * patterns and raises OnRestored.
 */
#include "game/state/save_serize_struct.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/state/advanture_data.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/json.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"
#include "game/state/snapshot_shorthand.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

using platform::KeyValueStore;
using PackFlags = Saved<bool>[kSpecialPackCount];
using Names = std::vector<std::string>;

/// Keys that other parts of the game keep in the store for themselves.
struct Counter {
    const char* key;
};
// A type apart from Counter, though both hold just a key, because the type picks the Capture and
// Stage overloads: a counter travels as an int and is overwritten, a flag travels as a bool and
// can only be switched on.
struct DialogFlag {
    const char* key;
};

// For each kind of field, Capture gives the value that travels, and Stage checks one that arrived and gives the write
// that restores it.

template <class T, class Encoding>
T Capture(const Saved<T, Encoding>& property) {
    // The return type matters beyond this call: Read takes it as the type to parse for the field.
    // The plain value travels, not the form that Encoding gives it in the store.
    return property;
}
// Being no template, this overload wins over the general one for dates, which therefore travel as
// text. The next one does the same for stars.
std::string Capture(const Saved<DateTime>& time) { return time->Pack(); }
std::string Capture(const Saved<AdventureStars>& stars) { return stars->ToText(); }
int Capture(Counter counter) { return KeyValueStore::Get().GetInt(counter.key); }
bool Capture(DialogFlag flag) { return KeyValueStore::Get().GetBool(flag.key); }

// A built-in array cannot be returned, so the flags are copied into a std::array, which is also
// what Stage takes back.
std::array<bool, kSpecialPackCount> Capture(const PackFlags& packs) {
    std::array<bool, kSpecialPackCount> bought;
    std::ranges::copy(packs, bought.begin());
    return bought;
}

// Serves the snapshot's own item and lootbox lists, which are not Saved properties.
template <class Record>
std::vector<Record> Capture(const std::vector<Record>& list) {
    return list;
}

using PendingWrite = std::function<void()>;

template <class T, class Encoding>
PendingWrite Stage(Saved<T, Encoding>& property, const T& value) {
    // The value is captured by copy because the one in Read is gone by the time Apply runs the
    // write. The property is captured by reference and must outlive the snapshot.
    return [&property, value] { property = value; };
}

PendingWrite Stage(Saved<DateTime>& property, const std::string& text) {
    // Empty text is accepted and gives a default DateTime; other text must unpack.
    const std::optional<DateTime> time = text.empty() ? DateTime() : DateTime::Unpack(text);
    if (!time) throw JsonError("not a date");
    // The argument is now a DateTime and not a string, so this picks the general template and does
    // not call itself.
    return Stage(property, *time);
}

PendingWrite Stage(Saved<AdventureStars>& property, const std::string& text) {
    // The new stars are worked out now, from those held at this moment. A change made between Read
    // and Apply would be overwritten by the staged result.
    const std::optional<AdventureStars> stars = property->OverlaidWith(text);
    if (!stars) throw JsonError("not a list of numbers");
    return Stage(property, *stars);
}

/// Older versions saved "no hunt prepared" in a way that came back as one pattern without a name, and uploaded that.
PendingWrite Stage(Saved<Names>& patterns, const Names& names) {
    // The template arguments are spelled out to reach the general Stage; a plain call would choose
    // this overload again and never end. Only a list of exactly one empty name is turned into an
    // empty list.
    return Stage<Names, StoredAs<Names>>(patterns, names == Names{""} ? Names() : names);
}

PendingWrite Stage(Counter counter, int count) {
    return [=] { KeyValueStore::Get().SetInt(counter.key, count); };
}

/// A dialog that this device has shown stays shown.
PendingWrite Stage(DialogFlag flag, bool shown) {
    return [=] {
        // A false is dropped: a dialog shown here but not in the snapshot keeps its true, and one
        // shown in either ends as shown.
        if (shown) KeyValueStore::Get().SetBool(flag.key, true);
    };
}

PendingWrite Stage(PackFlags& packs, const std::array<bool, kSpecialPackCount>& bought) {
    // Each element is assigned through its Saved property, as a single flag would be.
    return [&packs, bought] { std::ranges::copy(bought, packs); };
}

/// The lists are the snapshot's own members, checked together once all are read.
template <class Record>
PendingWrite Stage(std::vector<Record>& list, const std::vector<Record>& records) {
    // This changes only the snapshot, and at once, since the checks at the end of Read need the
    // lists. The game's inventory gets them in Apply, so the write returned here has nothing to
    // do.
    list = records;
    return [] {};
}

// Reads the league from the JSON again, because LocalData::AvatarLvl still holds the old one while
// the new one waits in a pending write. Both 1 and kMaxLeague are accepted.
void CheckLeague(const JsonNode& snapshot) {
    int league = 0;
    snapshot.Member("p2").Read(league);
    if (league < 1 || league > kMaxLeague) throw JsonError(fmt::format("there is no league {}", league));
}

/// The unlocked patterns do not travel: they follow from the adventure levels that were won.
void ReplayPatternUnlocks() {
    PigHuntData::LoadAvailablePatterns();
    if (LocalData::GetAdvantureTokens(0) >= 0) {
        PigHuntData::UnlockPatterns(Constants::PatternsToUnlockAfterQuickFightTutor);
        PigHuntData::LockPatterns(Constants::PatternsToLockAfterQuickFightTutor);
    }
    // Stops at the first level that is not completed: stars of 2, 0 and -1 replay levels 0 and 1,
    // since 0 stars still count as completed. The order matters, because a later level can lock
    // what an earlier one unlocked.
    for (int level = 0; LocalData::GetAdvantureTokens(level) >= 0; ++level) {
        // Fills the static lists that the next two lines read, so it has to come first for each
        // level.
        AdvantureData::LoadAdvantureData(level);
        PigHuntData::UnlockPatterns(AdvantureData::UnlockPatterns);
        PigHuntData::LockPatterns(AdvantureData::LockPatterns);
    }
    PigHuntData::SaveUnlockedPatterns();
}

}  // namespace

// The names are the snapshot's format: a renamed field would no longer be found in snapshots
// already uploaded. A new field needs a name not yet in use, and Capture and Stage overloads that
// suit its type. Pending writes later run in this order.
template <class Visit>
void SaveSerizeStruct::ForEachField(Visit field) {
    field("p1", LocalData::Nickname);
    field("p2", LocalData::AvatarLvl);
    field("a3", LocalData::AutoFight);
    field("p4", LocalData::RareItemInPensionChance);
    field("p5", LocalData::QuickFightTokens);
    field("p6", LocalData::QuickFightStreak);
    field("p7", LocalData::Coins);
    field("p8", LocalData::Rubies);
    field("p9", LocalData::Mana);
    field("p10", LocalData::AbilityPoints);
    field("p11", LocalData::MaxSlotsCount);
    field("p12", LocalData::SfxMusicMode);
    field("p13", LocalData::IsNotificationsEnabled);
    field("p14", LocalData::IsVibroEnabled);
    field("p15", LocalData::FusePointsEarnedInLeague);
    field("p16", LocalData::WinsInLeague);
    field("p17", LocalData::FirstLeagueFightStarted);
    field("p18", LocalData::FirstIAPBought);
    field("p19", LocalData::CapShotTutorStartEventSent);
    field("p20", LocalData::CapShotTutorCompletEventSent);
    field("p21", LocalData::LvlUp1Shown);
    field("p22", LocalData::DontRemindRate);
    field("p23", LocalData::RateShown);
    field("p24", LocalData::FirstWinInLeague);
    field("p25", LocalData::QuickfightTutrComplete);
    field("p26", LocalData::NewLootboxIdx);
    field("p27", LocalData::UpgradedLootboxIdx);
    field("p28", LocalData::StartLvlTutorComplete);
    field("p29", LocalData::OpenBoxTutorComplete);
    field("a30", LocalData::ShowItemInstallTutor);
    field("p31", LocalData::PensionTutorComplete);
    field("p32", LocalData::HullFuseTutorComplete);
    field("p33", LocalData::ShouldDropCatsForTutor);
    field("p34", LocalData::ShowCatFuseTutor);
    field("p35", LocalData::CanShowSellTutor);
    field("p36", LocalData::CatFuseTutorSelectSent);
    field("p37", LocalData::CatFuseTutorCompleteSent);
    field("p38", LocalData::HullFuseTutorSelectSent);
    field("p39", LocalData::HullFuseTutorCompleteSent);
    field("p40", LocalData::HullFuseTutorStartSent);
    field("p41", LocalData::CatFuseTutorStartSent);
    field("p42", LocalData::FirstQuickfightStart);
    field("p43", LocalData::FirstNonMotivFuse);
    field("p44", LocalData::DropGuaranteeUsed);
    field("p45", LocalData::QuickfightTutorStartSent);
    field("p46", LocalData::BoxOpenTutorStartSent);
    field("p47", LocalData::LeagueTutorStartSent);
    field("p48", LocalData::PensTutorStartSent);
    field("p49", LocalData::SetupCatStartSent);
    field("p50", LocalData::SellTutorStartedSent);
    field("p51", LocalData::SetupCatDndSent);
    field("p52", LocalData::NickInptShown);
    field("p53", LocalData::BoxInfoOpenEventSent);
    field("p54", LocalData::BoxStartOpenEventSent);
    field("p55", LocalData::ShowDmgMatrixTutor);
    field("p56", LocalData::MatrixDmgTutorComplete);
    field("p57", LocalData::BoxOpenRubyEventSent);
    field("p58", LocalData::CanSetFirstWinFlag);
    field("p59", LocalData::UnfinishedLeagueFight);
    field("p60", LocalData::UnfinishedQuickFight);
    field("p61", LocalData::FirstNonMotiveShopOpen);
    field("p63", LocalData::DontUseDoubleCounter);
    field("p64", LocalData::advantureStars);
    field("p65", LocalData::PensTutorOpenShopSent);
    field("p66", LocalData::starterPurchased);
    field("p67", LocalData::FirstNonMotivPens);
    field("p68", LocalData::CurrentVisibleSpecPack);
    field("p69", LocalData::QuickfightOpenMenuSent);
    field("p70", LocalData::LeagueTutorOpenTableSent);
    field("p71", LocalData::LastPensionTime);
    field("p72", LocalData::StarterPackStartTime);
    field("a73", LocalData::AutoFightTutorComplete);
    field("p74", LocalData::TimeDiffWithServ);
    field("p75", LocalData::PrevLeagueResult);
    field("p76", LocalData::PrevLeagueResultNumb);
    field("p77", LocalData::CurrentPlaceInLeague);
    field("p78", LocalData::PrevLeagueResultPlace);
    field("p79", LocalData::QuickFightPigCountIdx);
    field("p80", LocalData::FirstNonMotivSell);
    field("p81", LocalData::QuickFightPatterns);
    field("p83", LocalData::FirstAdFinished);
    field("p84", LocalData::FirstAdBoxReceived);
    field("p85", LocalData::RubyForBoxOpenTutorReceived);
    field("p86", LocalData::FirstSniperDropped);
    field("p87", LocalData::PaidUser);
    field("p88", LocalData::FirstNonMotivItemInstall);
    field("p89", Counter{"LootboxSpeedup_ad_watch"});
    field("p90", Counter{"ShopAdLootbox_ad_watch"});
    field("p91", Counter{"DoubleCoin_ad_watch"});
    field("p92", DialogFlag{"quickfight_end_1_dlg_complete"});
    field("p93", DialogFlag{"before_quickfight_tutor_dlg_complete"});
    field("p94", DialogFlag{"before_league_tutor_dlg_complete"});
    field("p95", DialogFlag{"before_open_box_tutor_dlg_complete"});
    field("p96", DialogFlag{"before_speedup_box_tutor_dlg_complete"});
    field("p97", DialogFlag{"before_install_sniper_tutor_dlg_complete"});
    field("p98", DialogFlag{"before_pension_tutor_dlg_complete"});
    field("p99", DialogFlag{"after_pension_tutor_dlg_complete"});
    field("p100", DialogFlag{"before_hull_fuse_tutor_dlg_complete"});
    field("p101", DialogFlag{"after_hull_fuse_tutor_dlg_complete"});
    field("p102", DialogFlag{"before_cat_fuse_tutor_dlg_complete"});
    field("p103", DialogFlag{"after_cat_fuse_tutor_dlg_complete"});
    field("p104", DialogFlag{"before_sell_tutor_dlg_complete"});
    field("p105", DialogFlag{"LeagueEnter_2_dlg_complete"});
    field("p106", DialogFlag{"LeagueEnter_3_dlg_complete"});
    field("p107", DialogFlag{"LeagueEnter_4_dlg_complete"});
    field("p108", DialogFlag{"LeagueEnter_5_dlg_complete"});
    field("p109", DialogFlag{"LeagueEnter_6_dlg_complete"});
    field("p110", DialogFlag{"before_dmg_matrix_tutor_dlg_complete"});
    field("p111", DialogFlag{"after_dmg_matrix_tutor_dlg_complete"});
    field("p112", DialogFlag{"before_starter_tutor_dlg_complete"});
    // The two p lists hold items in the old form and the two a lists in the current one.
    // DefaultValue fills only the current lists, and AdoptOldItems merges the old ones into them
    // after reading.
    field("p113", oldHulls);
    field("p114", oldCats);
    field("a113", hulls);
    field("a114", cats);
    field("p115", lootboxes);
    field("p116", LocalData::FirstNonMotivLootboxOpen);
    field("p118", LocalData::Batteries);
    field("p119", LocalData::GdprConsent);
    field("p120", LocalData::GdprShown);
    field("p121", LocalData::LastSubRewardTime);
    field("p123", LocalData::CapVipSkin);
    field("p124", LocalData::CompleteDailyMissionsCount);
    field("z125", LocalData::DailyMissionTutorComplete);
    field("p126", LocalData::AdsGetNewDailyMissionsProgress);
    field("p127", LocalData::AdsGetNewDailyMissionsTarget);
    field("p128", LocalData::ItemInfoTutorComplete);
    field("p129", LocalData::Prestige);
    field("p130", LocalData::ContrTutorComplete);
}

// Copies the items and lootboxes out of the game as they are now. The other fields need no copy,
// since ForEachField refers to the live properties and keys.
SaveSerizeStruct SaveSerizeStruct::DefaultValue() {
    SaveSerizeStruct snapshot;
    snapshot.hulls = InventoryScript::hullsInventory.itemsList;
    snapshot.cats = InventoryScript::catsInventory.itemsList;
    const auto& slots = InventoryScript::lootboxesInventory.lootboxesList;
    snapshot.lootboxes.assign(slots.begin(), slots.end());
    return snapshot;
}

// Items come from the copies in this object, but currencies, flags and times are read at this
// moment. Write soon after DefaultValue, or the two halves describe different moments.
std::string SaveSerizeStruct::Write() {
    JsonWriter writer;
    writer.Open('{');
    ForEachField([&](const char* name, const auto& source) {
        writer.Name(name);
        WriteJson(writer, Capture(source));
    });
    writer.Close('}');
    return writer.Text();
}

// Meant for one snapshot per object: pendingWrites and the adopted items are added to, not
// cleared. After a throw the object is half filled and must not be applied.
void SaveSerizeStruct::Read(std::string_view text) {
    const JsonNode snapshot = JsonNode::Parse(ExpandSnapshotShorthand(text));
    ForEachField([&](const char* name, auto&& target) {
        try {
            // Capture is not run here; decltype only asks which type travels, such as a string for
            // a date, an int for a Counter or a std::array for the pack flags.
            decltype(Capture(target)) value{};
            ReadJson(snapshot.Member(name), value);
            pendingWrites.push_back(Stage(target, value));
        } catch (const JsonError& error) {
            // Puts the field's name before the reason, so a bad pension time is reported as "p71:
            // not a date".
            throw JsonError(fmt::format("{}: {}", name, error.what()));
        }
    });
    CheckLeague(snapshot);
    // Old items are adopted before the check, so that they are checked too and a snapshot with
    // nothing but old hulls still counts as having one.
    AdoptOldItems();
    CheckItems();
}

// Appends to the current lists and leaves the old ones filled, so a second call would add the same
// items twice.
void SaveSerizeStruct::AdoptOldItems() {
    for (const InventoryHullData& old : oldHulls) hulls.push_back(old.Migrate());
    for (const InventoryWeaponData& old : oldCats) cats.push_back(old.Migrate());
}

void SaveSerizeStruct::CheckItems() const {
    // An empty list of cats is accepted, but the player must have a hull.
    if (hulls.empty()) throw JsonError("there is no hull");
    if (!std::ranges::all_of(hulls, InventoryScript::FitsHullList) ||
        !std::ranges::all_of(cats, InventoryScript::FitsCatList))
        throw JsonError("an item is not in the catalogue");
    // The count must match exactly because Apply copies this list into an array of fixed size,
    // where a longer one would run past the end.
    if (lootboxes.size() != kLootboxSlotCount || !std::ranges::all_of(lootboxes, &Lootbox::IsValid))
        throw JsonError("the lootbox slots are damaged");
}

void SaveSerizeStruct::Apply() {
    // The writes come first: the pattern replay below depends on the stars they restore.
    for (const PendingWrite& write : pendingWrites) write();
    // These two flags are not among the snapshot's fields, so they are set by hand: a cloud save
    // has now been found and taken.
    LocalData::CloudNameSaved = true;
    LocalData::NeedCloudSaveCheck = false;

    InventoryScript::hullsInventory.itemsList = hulls;
    InventoryScript::catsInventory.itemsList = cats;
    std::ranges::copy(lootboxes, InventoryScript::lootboxesInventory.lootboxesList.begin());
    // Sorting before saving makes the stored order match the one in memory.
    InventoryScript::SortInventory();
    InventoryScript::SaveInventory();
    InventoryScript::SaveLootboxes();

    ReplayPatternUnlocks();
    // Raised last, so that listeners find the properties, items and patterns already restored.
    OnRestored.Raise();
}

}  // namespace game
