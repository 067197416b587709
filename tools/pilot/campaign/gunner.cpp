/*
 * Decides the next touch in a fight from the game's live state, and tells whether the fight still
 * makes headway. `FightOn` makes at most one move a call and is meant to be called again and
 * again, while `HullWear` remembers hull lows between calls.
 */
#include "pilot/campaign/gunner.h"

#include "game/battle/base_weapon_script.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_auto_attack_script.h"
#include "game/battle/player_script.h"
#include "game/state/local_data.h"
#include "game/world/base_enemy_script.h"
#include "game/world/health_script.h"
#include "game/world/special_effects_helper.h"
#include "pilot/campaign/navigator.h"
#include "pilot/fights.h"

namespace pilot {
namespace {

using namespace game;

bool CaptainIsReady(const PlayerScript& ship) {
    const BaseWeaponScript* captain = ship.CapSlot->Weapon;
    return captain && captain->IsAlive() && !captain->IsReloading() && !captain->Disabled();
}

std::optional<engine::Vec2> Target(const GameplayGenerator& driver) {
    // In a duel the target is the rival ship. Otherwise the game's own automatic aim picks a pig
    // from the captain's position, and there may be none.
    if (const PlayerScript* opponent = driver.opponentPlayer) return opponent->Owner().Position();
    const float captainX = driver.Player->CapSlotTransform().Position().x;
    const BaseEnemyScript* pig = PlayerAutoAttackScript::PickPig(PlayerAutoAttackScript::GadgetId, captainX);
    return pig ? std::optional(pig->hpScript->Owner().Position()) : std::nullopt;
}

}  // namespace

void FightOn(Pilot& pilot) {
    const GameplayGenerator* driver = SpecialEffectsHelper::generator;
    if (!driver || !driver->Player || driver->Player->Dead) return;
    // If the button is not in reach, the captain goes on firing by hand.
    if (LocalData::AutoFightTutorComplete && !LocalData::AutoFight && TapIfOffered(pilot, "AutoFight")) return;

    // A duel waits for an opening shot, which is fired by hand even when automatic fire is on.
    const bool byHand = !LocalData::AutoFight || driver->Player->ShootToStart;
    if (!byHand || !CaptainIsReady(*driver->Player)) return;
    if (const auto target = Target(*driver)) FireCaptainAt(pilot, *target);
}

bool HullWear::Deepens() {
    const GameplayGenerator* driver = SpecialEffectsHelper::generator;
    if (!driver) return false;
    bool deeper = false;
    for (const PlayerScript* ship : {driver->Player.Get(), driver->opponentPlayer.Get()}) {
        if (!ship) continue;
        const int hp = ship->hpScript->CurrentHp();
        // The first sight of a ship only records its hit points. Readings of 100, 80, 95, 80 and
        // 75 give false, true, false, false, true: healing does not raise the low.
        const auto [low, first] = lows.try_emplace(ship, hp);
        if (!first && hp < low->second) {
            low->second = hp;
            deeper = true;
        }
    }
    return deeper;
}

}  // namespace pilot
