#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class BaseEnemyScript;
class BaseWeaponScript;
class PlayerScript;

/// Fires a ship's weapons in turn: always for an opponent, and for the player by choice.
class PlayerAutoAttackScript : public engine::Component {
public:
    /// Kinds of weapon. A cat's is the last digit of the exposure and hull type that it is strong against.
    static constexpr int TorpedoId = 0, HarpoonId = 1, SniperId = 2, CannonId = 3, GadgetId = 10000;

    struct Pace {
        bool operator==(const Pace&) const = default;

        float cdBetweenShots = 0.5f;  // real seconds
        int missChance = 10;          // percent, in duels
    };
    /// For the saved league, fight mode and tutorial state.
    static Pace PaceFor(bool opponent);
    static bool WillExtraDmgApply(int weapId, int hullType) { return weapId != CannonId && weapId == hullType; }

    /// Stops, and forgets the weapons and the enemy.
    void Reset();
    /// Weapons take their turns in the order in which they are added.
    void AddItem(BaseWeaponScript& weapon);
    void Init(bool pigFight);
    void SetEnemy(PlayerScript& ship);

    void StartFight();
    void StopFight();
    bool FightStarted() const { return fightStarted; }
    /// Every cat drops what it is doing and fires at once.
    void ActivateBerserk();

    /// The pig or boss that a weapon of that kind, standing at that x, would shoot at now, or null.
    static BaseEnemyScript* PickPig(int weapId, float weaponX);

    bool InBerserk = false;

private:
    struct Item {
        engine::Ref<BaseWeaponScript> weapon;
        int id;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void AttackWithNextWeapon();
    /// False when there is nothing to shoot at, and the weapon keeps its turn.
    bool TakeTurn(const Item& item);
    bool DecideMiss(const Item& item) const;
    bool RollMiss() const;
    engine::Vec2 AimAtEnemy(const Item& item) const;
    engine::Routine Berserk();

    engine::Ref<PlayerScript> player, enemy;
    std::vector<Item> items;
    size_t currentWeaponIdx = 0;
    Pace pace;
    float cdShotsTimer = 0;
    bool fightStarted = false;
    bool pigHunt = false;
    engine::RoutineHandle berserk;
};

}  // namespace game
