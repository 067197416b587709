/*
 * Fires a ship's weapons in turn on a timer, and picks the target and the deliberate misses.
 * Weapons are added first, then Init sets the pace and StartFight lets the timer run; a duel also
 * needs SetEnemy before a shot can go off. Each turn aims at a pig or boss in a hunt, or at the
 * enemy ship in a duel. Berserk halts the turns, gives every weapon but the gadgets one turn
 * together, and then lets the timer go on.
 */
#include "game/battle/player_auto_attack_script.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/battle/cannon_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/harpoon_script.h"
#include "game/battle/player_script.h"
#include "game/battle/rifle_script.h"
#include "game/battle/torpedo_launcher_script.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"
#include "game/world/boss_script.h"
#include "game/world/enemy_script.h"
#include "game/world/health_script.h"
#include "game/world/move_enemy_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

using engine::Random;
using engine::Vec2;

constexpr float kFirstShotDelay = 0.75f;   // real seconds
constexpr float kBerserkReadyTime = 0.1f;  // real seconds for the cats to come up
constexpr float kAimTime = 0.25f;          // seconds
constexpr float kAimSpread = 1.4f;         // either side of the enemy ship's middle
constexpr int kSparedHp = 2;               // a beginner is never knowingly brought below this
constexpr int kDesperateHp = 16;           // below this, a beginner never misses

int KindOf(const BaseWeaponScript& weapon) {
    using Auto = PlayerAutoAttackScript;
    if (dynamic_cast<const CannonScript*>(&weapon)) return Auto::CannonId;
    if (dynamic_cast<const RifleScript*>(&weapon)) return Auto::SniperId;
    if (dynamic_cast<const TorpedoLauncherScript*>(&weapon)) return Auto::TorpedoId;
    if (dynamic_cast<const HarpoonScript*>(&weapon)) return Auto::HarpoonId;
    return Auto::GadgetId;
}

/// Shot at once, it would burst before the player has seen more than its snout.
bool IsStillComingIn(const BaseEnemyScript& pig) {
    constexpr float kHalfPigWidth = 0.6f;
    // All three must hold: the pig is moving, it moves left, and its right side is beyond the
    // view. With the view's edge at 20, a pig at 19.5 reaches 20.1 and is spared for now.
    const MoveEnemyScript* mover = pig.moveScript;
    return mover && !mover->IsStopped() && mover->MovementVector().x < 0 &&
           pig.Owner().Position().x + kHalfPigWidth > engine::Camera::Main()->View().max.x;
}

bool InReach(const BaseEnemyScript* pig, float weaponX) {
    return pig && pig->IsOnCamera && !pig->Dead && pig->Owner().Position().x >= weaponX && !IsStillComingIn(*pig);
}

bool IsBeginner() { return LocalData::AvatarLvl == 1 && LocalData::Prestige == 0; }

}  // namespace

ENGINE_COMPONENT(PlayerAutoAttackScript);

PlayerAutoAttackScript::Pace PlayerAutoAttackScript::PaceFor(bool opponent) {
    if (!LocalData::ContrTutorComplete && LocalData::ContrTutorOpponentSwapped)
        return opponent ? Pace{Constants::ContrTutorOpponentCd, Constants::ContrTutorOpponentMissChance}
                        : Pace{Constants::ContrTutorPlayerCd, Constants::ContrTutorPlayerMissChance};

    Pace pace;
    // Level 1 reads row 0. A level beyond a table's end keeps the default of Pace, and so does the
    // time between shots outside a league.
    const size_t row = LocalData::AvatarLvl - 1;
    if (LocalData::FightMode == Fight::kLeague && row < Constants::BotCdForLeague.size())
        pace.cdBetweenShots = Constants::BotCdForLeague[row];
    const auto& chances = opponent ? Constants::OpponentMissChanceForLeague : Constants::PlayerMissChanceForLeague;
    if (row < chances.size()) pace.missChance = chances[row];
    return pace;
}

void PlayerAutoAttackScript::OnCreate() { player = Owner().Get<PlayerScript>(); }

void PlayerAutoAttackScript::Reset() {
    // A berserk left waiting would wake up later and fire whatever weapons had been added since.
    berserk.Stop();
    items.clear();
    enemy = nullptr;
    fightStarted = InBerserk = false;
}

void PlayerAutoAttackScript::AddItem(BaseWeaponScript& weapon) { items.push_back({&weapon, KindOf(weapon)}); }

void PlayerAutoAttackScript::Init(bool pigFight) {
    pigHunt = pigFight;
    pace = PaceFor(player->MPOpponent);
    for (const Item& item : items) {
        // A hunt keeps this roll, as TakeTurn decides again only in a duel. The weapons must
        // therefore be added before Init.
        item.weapon->WillMissNextShot = RollMiss();
        if (item.weapon->WillMissNextShot) item.weapon->MissDirection = Random().Range(0, 2);
    }
    currentWeaponIdx = 0;
    cdShotsTimer = kFirstShotDelay;
}

void PlayerAutoAttackScript::SetEnemy(PlayerScript& ship) { enemy = &ship; }

// With no weapons the fight never starts, which keeps the index and the division by the item count
// in AttackWithNextWeapon valid.
void PlayerAutoAttackScript::StartFight() { fightStarted = !items.empty(); }

void PlayerAutoAttackScript::StopFight() { fightStarted = false; }

void PlayerAutoAttackScript::OnUpdate() {
    // The turns count real time. In a pause every weapon would take aim, and all would fire at once after it.
    if (!fightStarted || InBerserk || engine::Time::Scale() == 0) return;
    cdShotsTimer -= engine::Time::RealDelta();
    if (cdShotsTimer <= 0) AttackWithNextWeapon();
}

void PlayerAutoAttackScript::AttackWithNextWeapon() {
    // A weapon without a target keeps its turn and tries again in the next frame, since the timer
    // stays run out.
    if (TakeTurn(items[currentWeaponIdx])) currentWeaponIdx = (currentWeaponIdx + 1) % items.size();
}

bool PlayerAutoAttackScript::TakeTurn(const Item& item) {
    BaseWeaponScript& weapon = *item.weapon;
    bool accepted = false;
    if (pigHunt) {
        const BaseEnemyScript* pig = PickPig(item.id, weapon.Owner().Position().x);
        if (!pig) return false;
        accepted = weapon.Attack(pig->Owner().Position(), kAimTime, pig->moveScript);
    } else {
        if (!enemy) return false;
        weapon.WillMissNextShot = DecideMiss(item);
        if (weapon.WillMissNextShot) weapon.MissDirection = LocalData::AvatarLvl == 1 ? 1 : Random().Range(0, 2);
        accepted = weapon.Attack(AimAtEnemy(item), kAimTime, nullptr);
    }
    // Only a shot that was accepted starts the pause. If the weapon refuses, the turn still
    // passes, and the next weapon tries in the next frame.
    if (accepted) cdShotsTimer = pace.cdBetweenShots;
    return true;
}

BaseEnemyScript* PlayerAutoAttackScript::PickPig(int weapId, float weaponX) {
    const GameplayGenerator& driver = *SpecialEffectsHelper::generator;
    if (driver.CurrentPatternScript) {
        std::vector<BaseEnemyScript*> others;
        for (EnemyScript* pig : PigPatternScript::enemies) {
            if (!InReach(pig, weaponX)) continue;
            // The first pig in reach that is weak to this weapon wins, and a gadget takes the
            // first in reach. Otherwise one of the rest is picked at random.
            if (weapId == GadgetId || IsWeakness(weapId, pig->ExposedWeaponType)) return pig;
            others.push_back(pig);
        }
        return others.empty() ? nullptr : Random().Pick(others);
    }

    BossScript* boss = PigPatternScript::IsInBossFight ? driver.CurrentBoss.Get() : nullptr;
    // A bomber in reach goes before the boss that sent it. The boss itself is returned without a
    // check of its reach, and outside a boss fight the result is null.
    if (boss && InReach(boss->SpawnedBomber(), weaponX)) return boss->SpawnedBomber();
    return boss;
}

bool PlayerAutoAttackScript::RollMiss() const { return pace.missChance >= Random().Range(0, 100); }

bool PlayerAutoAttackScript::DecideMiss(const Item& item) const {
    if (!IsBeginner()) return RollMiss();
    if (!player->MPOpponent) return player->hpScript->CurrentHp() >= kDesperateHp && RollMiss();

    const BaseWeaponScript& weapon = *item.weapon;
    const int hit = weapon.Damage + (WillExtraDmgApply(item.id, enemy->HullType) ? weapon.ExtraDamage : 0);
    const int criticalHit = 2 * hit;
    // Reckons with a double hit, so that even a critical one spares the beginner. With a hit of
    // 10, a ship at 21 would be left with 1, so the shot must miss; at 22 it would keep 2, and the
    // usual roll decides.
    return enemy->hpScript->CurrentHp() - criticalHit < kSparedHp || RollMiss();
}

Vec2 PlayerAutoAttackScript::AimAtEnemy(const Item& item) const {
    // In a berserk every shot is aimed at the ship, whatever the roll said.
    if (!item.weapon->WillMissNextShot || InBerserk)
        return enemy->Owner().Position() + Vec2{Random().Range(-kAimSpread, kAimSpread), 0};

    // A bullet flies straight, so it misses above or below; the other shots fall short or long.
    const bool first = item.weapon->MissDirection == 0;
    if (item.id == SniperId) return (first ? enemy->topPoint : enemy->bottomPoint)->Position();
    return (first ? enemy->leftPoint : enemy->rightPoint)->Position();
}

void PlayerAutoAttackScript::ActivateBerserk() {
    InBerserk = true;
    // A second call replaces a berserk that is still waiting. Weapons that the old one had
    // disabled are enabled again at the end of the new one.
    berserk.Stop();
    berserk = Start(Berserk());
}

engine::Routine PlayerAutoAttackScript::Berserk() {
    bool reloadBroken = false;
    for (const Item& item : items) {
        // The call stands on the right of |=, which never skips it, so every weapon's reload is
        // broken and not just the first.
        reloadBroken |= item.weapon->BreakReloadingIfCat();
        if (item.id == GadgetId) continue;
        item.weapon->CancelTouch();
        item.weapon->SetDisabled(true);
    }
    if (reloadBroken) co_await engine::RealSeconds(kBerserkReadyTime);

    for (const Item& item : items) {
        // Enabled before its turn, as it was disabled for the wait.
        item.weapon->SetDisabled(false);
        // The turn order isn't moved on here, but each accepted shot restarts the timer, so normal
        // fire resumes a full pause later.
        if (item.id != GadgetId) TakeTurn(item);
    }
    InBerserk = false;
}

}  // namespace game
