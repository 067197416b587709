/*
 * Brings a fight about, steers it and ends it. `FitShip` writes a ship into the saved data, and
 * `StartFight` prepares the chosen mode, loads the gameplay scene and waits for the player's ship.
 * From then on the functions reach the fight through `SpecialEffectsHelper::generator`, so they
 * need a fight that has come up. Shots are made as real drags on the screen, while `WinFight` and
 * `LoseFight` deal damage directly. A wait that runs out throws, with the name of what did not
 * come.
 */
#include "pilot/fights.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/battle/base_weapon_script.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_auto_attack_script.h"
#include "game/battle/player_script.h"
#include "game/modes/level_complete_menu.h"
#include "game/modes/quick_fight_menu_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/item_roll.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/scene_order_handler.h"
#include "game/state/advanture_data.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/world/base_enemy_script.h"
#include "game/world/health_script.h"
#include "game/world/special_effects_helper.h"
#include "pilot/pilot.h"
#include "pilot/screen.h"

namespace pilot {
namespace {

using namespace game;

constexpr float kLongestLevel = 180;  // seconds
constexpr float kRareBonus = 1.1f;
constexpr float kFullPull = 2;  // world units
constexpr float kBarrelLength = 0.6f;
constexpr engine::Vec2 kCaptainsGun{0, 0.2f};
// Speed squared over gravity gives the level reach of a shot: about 18.3 units in most modes and
// 26.1 in a duel. `LaunchAngle` aims by these, so they have to agree with how the game's shots
// really fly.
constexpr float kShotSpeed = 7.92f, kDuelShotSpeed = 9.47f, kShotGravity = 0.35f * 9.81f;

void Await(Pilot& pilot, std::string_view what, const std::function<bool()>& condition) {
    if (!pilot.WaitUntil(condition)) throw std::runtime_error(fmt::format("{} did not come", what));
}

// An item of the fitting's tier. Only a rare fitting gets the bonus and the type it favours: the
// cannon for the hull, and the hull's own id for what sits in its slots.
InventoryItem PlainItem(const Fitting& fitting, int favouredType) {
    InventoryItem item;
    item.tier = fitting.tier;
    if (!fitting.rare) return item;
    item.rarityBonus = kRareBonus;
    item.rarityType = favouredType;
    return item;
}

/// Lacking a saved ship, the player sails the hull that every player starts with.
void FitStartingShip() {
    // A negative level marks a setup that was never saved; any other ship is left alone.
    if (LocalData::PlayerShipSetup->Lvl >= 0) return;
    LocalData::PlayerShipSetup.Edit([](ShipSetupData& ship) {
        ship.SetHull(InventoryScript::hullsInventory.itemsList.front());
        ship.Lvl = LocalData::AvatarLvl;
        // Computed last, when the hull and level are in place.
        ship.Strenth = ship.CalculateStrength();
    });
}

void PrepareHunt() {
    // Marks the hunt as under way before its patterns are made.
    LocalData::UnfinishedQuickFight = true;
    QuickFightMenuScript::GenerateNextQuickFightPatterns();
}

void PrepareAdventure(int level) {
    LevelCompleteMenu::CurrentAdvantureNum = level;
    AdvantureData::LoadAdvantureData(level);
}

void PrepareDuel(Pilot& pilot) {
    BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    backend.LoadLeagueHighscores();
    // The table must have arrived before the duel is marked as unfinished; if it does not come,
    // this throws and the mark is not set.
    Await(pilot, "the league's table", [&] { return backend.LeagueHighscoreLoadedOk(); });
    LocalData::UnfinishedLeagueFight = true;
}

/// Of the flatter of the two arcs that cover `way`; if that is out of reach, of one that comes near.
float LaunchAngle(engine::Vec2 way) {
    const float speed = LocalData::FightMode == Fight::kLeague ? kDuelShotSpeed : kShotSpeed;
    const float reach = speed * speed / kShotGravity;
    // What is under the root falls below zero when the target is out of reach. Held at 0, it gives
    // the single arc where the flat and the steep one meet.
    const float slack = std::sqrt(std::max(0.f, reach * reach - way.x * way.x - 2 * reach * way.y));
    // The slope of the flat arc is (reach - slack) / x. For a target 10 units off at the same
    // height and a reach of 18.27, slack is 15.29, so the slope is 0.298 and the angle about 16.6
    // degrees. Adding slack instead would give the steep arc.
    return engine::Vec2{way.x, reach - slack}.Angle();
}

// Finds an entry by its exact name and gives its `id`, which need not be its place in the list;
// nothing if no entry has that name.
template <class Entry>
std::optional<int> IdIn(const Catalogue<Entry>& catalogue, std::string_view name) {
    const auto entry = std::ranges::find(catalogue.entries, name, &Entry::name);
    return entry == catalogue.entries.end() ? std::nullopt : std::optional(entry->id);
}

int SlotItemNamed(const std::string& name) {
    // An empty slot is a valid choice and not an unknown name, so it is settled before the
    // catalogues are searched. Cats come before gadgets, so a name found in both would mean the
    // cat.
    if (name == "empty") return ItemId::kNone;
    if (const auto cat = IdIn(InventoryScript::catsData, name)) return *cat;
    if (const auto gadget = IdIn(InventoryScript::gadgetsData, name)) return *gadget;
    throw std::runtime_error(fmt::format("'{}' is not a cat or a gadget", name));
}

/// A duel has to be started by a shot before anybody can be hurt.
PlayerScript& ShipInFight(Pilot& pilot) {
    PlayerScript& ship = *SpecialEffectsHelper::generator->Player;
    if (LocalData::FightMode == Fight::kLeague) {
        // Other modes skip this and return the ship at once. In a duel the shot is held back until
        // the game is ready to take it as the start.
        Await(pilot, "the duel", [&] { return ship.ShootToStart; });
        pilot.Wait(1.5f);
        FireCaptain(pilot, 80);
    }
    return ship;
}

void HurtDownTo(PlayerScript& ship, float shareOfHp) {
    HealthScript& health = *ship.hpScript;
    // The share is of the hp left now, not of the full hp: 200 hp and a share of 0.25 make 150
    // damage. A share of 1 makes none, and `Damage` is then not called.
    const float damage = health.hp * (1 - shareOfHp);
    if (damage > 0) health.Damage(ship.Owner().Position(), damage, 0, WeaponId::kCannon, false, false);
}

}  // namespace

void FitShip(const Fitting& fitting) {
    InventoryScript::Init();
    // Old hulls are deselected and old items taken out of their slots first, so that the new ship
    // does not share its slots or its selection with them.
    for (InventoryItem& hull : InventoryScript::hullsInventory.itemsList) hull.hullData.selected = false;
    for (InventoryItem& item : InventoryScript::catsInventory.itemsList) item.catData.installedSlotIdx = -1;

    ShipSetupData ship;
    InventoryItem hull = PlainItem(fitting, ItemType::kCannon);
    // The first slot is open from the start; the loop opens one more for each further item.
    hull.hullData = {.id = fitting.hull, .activeSlots = {true}, .selected = true, .shield = fitting.shield};
    for (int slot = 0; slot < std::ssize(fitting.items); ++slot) {
        // `at` throws if more items are given than there are slots.
        hull.hullData.activeSlots.at(slot) = true;
        // An empty entry still opens its slot and keeps its place: with a cat, `empty` and a
        // gadget, the gadget lands in slot 2, counted from 0.
        if (fitting.items[slot] == ItemId::kNone) continue;
        InventoryItem item = PlainItem(fitting, fitting.hull);
        item.catData = {.id = fitting.items[slot], .installedSlotIdx = slot};
        ship.SetItemInSlot(slot, item);
        InventoryScript::AddToInventory(item);
    }
    // Set after the loop, when the hull's open slots are known.
    ship.SetHull(hull);
    // Checked before the hull is added and the inventory saved, so a ship that does not exist
    // never becomes the player's setup.
    if (!ship.IsValid()) throw std::runtime_error("the catalogue has no such ship");
    InventoryScript::AddToInventory(hull);
    InventoryScript::SaveInventory();

    ship.NickName = LocalData::Nickname.Get();
    ship.Lvl = LocalData::AvatarLvl;
    ship.Strenth = ship.CalculateStrength();
    LocalData::PlayerShipSetup = ship;
}

void StartFight(Pilot& pilot, int mode, std::optional<int> level) {
    // For an adventure, `level` is the adventure's number and must not touch the avatar. In the
    // other modes it is the avatar's level, and a change of it also clears the previous league's
    // data.
    if (level && mode != Fight::kAdventure && *level != LocalData::AvatarLvl) {
        LocalData::AvatarLvl = *level;
        BackendCommunicationHandler::CleanPrevLeague();
    }
    if (!pilot.Started()) pilot.Start();
    // Any scene but the initial one will do, so this also holds when the game was started
    // elsewhere or a fight has just ended.
    Await(pilot, "the harbor", [] { return engine::Scenes::Get().NewestRoot().name != kInitScene; });
    pilot.Step();

    // Done ahead of the preparations, so that the fight has a ship even on a fresh save.
    FitStartingShip();
    if (mode == Fight::kLeague) PrepareDuel(pilot);
    if (mode == Fight::kPigHunt) PrepareHunt();
    if (mode == Fight::kAdventure) PrepareAdventure(level.value_or(0));
    // Set before the scene is loaded. `LaunchAngle` and `ShipInFight` read it later to tell a duel
    // from the rest.
    LocalData::FightMode = mode;
    EscHandlerMainMenu::RequiredStuffShown = true;  // as when a fight is started from the harbor

    // Kept to tell the new fight from the one before. Without it, the wait below could end at once
    // on the old generator when one fight follows another.
    const engine::Ref<GameplayGenerator> last = SpecialEffectsHelper::generator;
    SpecialEffectsHelper::RestoreNormalPace();
    SceneOrderHandler::instance->LoadLevelAsync(kGameplayScene, false);
    SceneOrderHandler::instance->AllowSceneActivation();
    Await(pilot, "the player's ship", [&] {
        // The generator may be missing, still the old one, or new but without a ship yet; all
        // three keep the wait going.
        const GameplayGenerator* driver = SpecialEffectsHelper::generator;
        return driver && driver != last && driver->Player;
    });
}

void MirrorRivals() {
    // Overwrites each entry of the league table with the player's own setup, so it has an effect
    // only after the table has been loaded.
    std::ranges::fill(BackendCommunicationHandler::instance->LeagueHighscorePlayers(),
                      LocalData::PlayerShipSetup.Get());
}

void FireCaptain(Pilot& pilot, float degrees) {
    const engine::Camera& camera = *engine::Camera::Main();
    // Needs a running fight with a ship and a main camera; none of these pointers is checked.
    const engine::Vec2 captain = SpecialEffectsHelper::generator->Player->CapSlotTransform().ToWorld(kCaptainsGun);
    // The pull goes away from the shot, like a slingshot, and at twice the angle. For a shot at 45
    // degrees the drag runs along 90, straight down by 2 units.
    const engine::Vec2 pulledTo =
        captain - engine::Vec2::FromAngle(2 * degrees) * kFullPull;  // a gun turns half as far
    pilot.Drag(camera.WorldToScreen(captain), camera.WorldToScreen(pulledTo));
}

void FireCaptainAt(Pilot& pilot, engine::Vec2 target) {
    // Aims twice: the first angle, taken from the gun's pivot, tells about where the muzzle will
    // be, and the second is worked out from there. The muzzle is not placed again for the second
    // angle, so a small error remains.
    const engine::Vec2 way = target - SpecialEffectsHelper::generator->Player->CapSlotTransform().ToWorld(kCaptainsGun);
    // The ball starts at the muzzle, whose place depends on the angle.
    const engine::Vec2 barrel = engine::Vec2::FromAngle(LaunchAngle(way)) * kBarrelLength;
    FireCaptain(pilot, LaunchAngle(way - barrel));
}

void ShootPigs(Pilot& pilot) {
    constexpr int kMostShots = 60;
    constexpr float kFlight = 2;  // seconds
    const auto over = [] { return std::ranges::any_of(std::array{"dialog", "rewards", "win", "loss"}, MenuIsVisible); };
    const auto target = []() -> const BaseEnemyScript* {
        const PlayerScript* ship = SpecialEffectsHelper::generator->Player;
        // No target is reported while the captain's weapon is missing or reloading, so waiting for
        // a target also waits until the gun can fire.
        if (!ship || !ship->CapSlot->Weapon || ship->CapSlot->Weapon->IsReloading()) return nullptr;
        return PlayerAutoAttackScript::PickPig(PlayerAutoAttackScript::GadgetId, ship->CapSlotTransform().Position().x);
    };
    for (int shots = 0; shots < kMostShots; ++shots) {
        // After this wait at least one of the three holds. They are then taken in order: the end
        // of the fight, a hand, a pig, which is why `target()` can be followed unchecked below.
        Await(pilot, "a pig to shoot", [&] { return over() || HandPlace() || target(); });
        if (over()) return;
        // A hand that asks for a tap has no `dragTo`; the drag then ends where it began.
        if (const auto hand = HandPlace())
            pilot.Drag(hand->touch, hand->dragTo.value_or(hand->touch));
        else
            FireCaptainAt(pilot, target()->hpScript->Owner().Position());
        // Gives the ball up to 2 s to land before the next shot, but returns as soon as the fight
        // is over.
        if (pilot.WaitUntil(over, kFlight)) return;
    }
    throw std::runtime_error("the fight does not end: " + DescribeScreen());
}

void WinFight(Pilot& pilot, float hpLeft) {
    // The own ship is hurt first, while the fight is still undecided, so that it ends with the
    // wanted share of hp. Only a fight with an opponent is won by sinking it; in the others the
    // win is started directly.
    PlayerScript& ship = ShipInFight(pilot);
    HurtDownTo(ship, hpLeft);
    if (PlayerScript* opponent = SpecialEffectsHelper::generator->opponentPlayer)
        HurtDownTo(*opponent, 0);
    else
        ship.StartWinAnimation();
}

// In a duel this too waits for the start and fires the opening shot before the ship is sunk.
void LoseFight(Pilot& pilot) { HurtDownTo(ShipInFight(pilot), 0); }

void ShipCommand(Pilot& pilot, const Arguments& arguments) {
    if (pilot.Started()) throw std::runtime_error("the game has already started");
    // The catalogue is loaded here, before the names of the hull and the items are looked up in
    // it.
    InventoryScript::LoadUpgradeData();
    const auto hull = IdIn(InventoryScript::hullsData, arguments[0]);
    if (!hull) throw std::runtime_error(fmt::format("'{}' is not a hull", arguments[0]));

    // Scripts count tiers from 1, the game from 0: `3` becomes tier 2.
    Fitting fitting{.hull = *hull, .tier = engine::ToInt(arguments.Number(1)) - 1};
    // `shield` and `rare` may stand anywhere among the items and take up no slot; the order of the
    // other words decides the slots.
    for (size_t i = 2; i < arguments.Count(); ++i) {
        if (arguments[i] == "shield")
            fitting.shield = true;
        else if (arguments[i] == "rare")
            fitting.rare = true;
        else
            fitting.items.push_back(SlotItemNamed(arguments[i]));
    }
    FitShip(fitting);
}

void ItemsCommand(Pilot& pilot, const Arguments& arguments) {
    constexpr int kOneRareIn = 7;
    if (pilot.Started()) throw std::runtime_error("the game has already started");
    InventoryScript::Init();
    // Tiers go round in turn, and items 0, 7, 14 and so on are rare, so 15 items hold 3 rare ones.
    // The kind of item is left to the roll.
    for (int i = 0; i < engine::ToInt(arguments.Number(0)); ++i)
        InventoryScript::AddToInventory(RollItem(RollItemKind(true), i % kTierCount, i % kOneRareIn == 0));
}

void FightCommand(Pilot& pilot, const Arguments& arguments) {
    constexpr std::array<std::string_view, 3> kModes{"league", "adventure", "hunt"};  // by their `Fight` values
    const auto mode = std::ranges::find(kModes, arguments[0]);
    if (mode == kModes.end()) throw std::runtime_error("league, hunt or adventure is expected");
    const auto level = arguments.Count() > 1 ? std::optional(engine::ToInt(arguments.Number(1))) : std::nullopt;
    // The place in the list is the mode itself, so `hunt` gives 2; reordering the names would
    // start the wrong fights.
    StartFight(pilot, static_cast<int>(mode - kModes.begin()), level);
}

void UntilBossCommand(Pilot& pilot, const Arguments&) {
    // The generator may be missing while no fight is loaded, so it is tested before its boss.
    const auto hasCome = [] { return SpecialEffectsHelper::generator && SpecialEffectsHelper::generator->CurrentBoss; };
    if (!pilot.WaitUntil(hasCome, kLongestLevel)) throw std::runtime_error("no boss came");
}

}  // namespace pilot
