#pragma once

#include "game/battle/base_weapon_script.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/game_test.h"
#include "game/modes/level_complete_menu.h"
#include "game/shell/esc_handler.h"
#include "game/state/local_data.h"
#include "game/world/enemy_script.h"
#include "game/world/health_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/special_effects_helper.h"
#include "pilot/fights.h"

namespace game {

/// A player past every tutorial, about to go into a fight.
class BattleTest : public GameTest {
protected:
    explicit BattleTest(pilot::PilotSettings settings = {}) : GameTest(std::move(settings)) { Play("include veteran"); }

    static GameplayGenerator& Driver() { return *SpecialEffectsHelper::generator; }
    static PlayerScript& Ship() { return *Driver().Player; }
    static PlayerScript& Opponent() { return *Driver().opponentPlayer; }
    static LevelCompleteMenu& Counters() { return *Ship().EscHandler->lvlComplete; }

    static void Hurt(HealthScript& health, float damage) {
        health.Damage(health.Owner().Position(), damage, 0, WeaponId::kCannon, false, false);
    }
    static void Sink(PlayerScript& ship) { Hurt(*ship.hpScript, ship.hpScript->hp); }

    /// The first pig of the current wave; the list still names the last fight's pigs until a wave comes.
    static EnemyScript* FirstPig() {
        const auto& pigs = PigPatternScript::enemies;
        return Driver().CurrentPatternScript && !pigs.empty() ? pigs[0].Get() : nullptr;
    }

    void Await(const std::function<bool()>& condition, float seconds = 30) {
        if (!pilot.WaitUntil(condition, seconds)) throw std::runtime_error("waited in vain");
    }

    /// Waits for the versus screen, and starts the duel with a shot into the sky.
    void OpenDuel() {
        Await([] { return Ship().ShootToStart; });
        Play("wait 1.5\nfire 80");
        ASSERT_FALSE(Ship().ShootToStart);
    }
};

}  // namespace game
