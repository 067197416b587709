/*
 * Holds one bomb per load and lets it go by one of two paths: as the weapon's own shot when
 * something tagged Pig or Player enters the trigger, or as a pooled PlayerShotScript when DropBomb
 * is told of a kill. Both pass through DropBomb, where canAttack admits one drop until ResetWeapon
 * loads again. The second path copies damage at that moment, so SetDamage has to come first.
 */
#include "game/world/pig_bomb_weapon.h"

#include "engine/physics/collider.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/state/local_data.h"
#include "game/world/base_enemy_script.h"
#include "game/world/pig_balance.h"
#include "game/world/player_shot_script.h"

namespace game {

ENGINE_COMPONENT(PigBombWeapon);

void PigBombWeapon::Describe(engine::Type<PigBombWeapon>& type) {
    type.Extends<WeaponScript>();
    type.Field("BombObject", &PigBombWeapon::BombObject);
    type.Field("onKillBombTemplate", &PigBombWeapon::onKillBombTemplate);
}

void PigBombWeapon::SetDamage(float value) {
    const PigBalance level =
        LocalData::FightMode == Fight::kAdventure ? PigBalance::OfAdventure() : PigBalance::OfHunt();
    // With a level dmg of 10 and bombsDmg of 30, a value of 14 gives 30 + 4 = 34. A value of 8
    // still gives 30, as the max keeps a weaker owner from lowering it.
    damage = static_cast<float>(level.bombsDmg) + std::max(0.f, value - static_cast<float>(level.dmg));
}

void PigBombWeapon::ResetWeapon(BaseEnemyScript* enemy, int i, bool ally) {
    mEnemy = enemy;
    idx = i;
    isAlly = ally;
    canAttack = true;
    BombObject->SetActive(true);
    Owner().layer = engine::Layer(ally ? "AllyPigShot" : "EnemyPigShot");
}

void PigBombWeapon::OnTriggerEnter(engine::Collider& other) {
    if (mEnemy && !mEnemy->Dead && (other.Tag() == "Pig" || other.Tag() == "Player")) DropBomb(false);
}

void PigBombWeapon::DropBomb(bool onKill) {
    if (!std::exchange(canAttack, false)) return;
    BombObject->SetActive(false);
    Singletons::Get<SfxManager>()->PlayBombDrop();
    if (onKill)
        DropOnOwnSide();
    else
        SpawnShot();
}

void PigBombWeapon::DropOnOwnSide() {
    auto* bomb = PoolsManager::Spawn<PlayerShotScript>(onKillBombTemplate, Owner().Position(), Owner().WorldRotation());
    if (!bomb) return;
    bomb->Owner().SetLocalScale(bulletScale);
    // The layer also picks the splash mask: PlayerMine makes PlayerShotScript use
    // splashDmgLayerEnemy.
    bomb->Owner().layer = engine::Layer(isAlly ? "EnemyMine" : "PlayerMine");
    bomb->damage = damage;
    bomb->extraDamage = 0;
    bomb->crit = bomb->isBreakThrough = bomb->isStun = false;
    bomb->InitShot(nullptr);
}

}  // namespace game
