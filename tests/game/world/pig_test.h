/*
 * Gives pig tests a running hunt and the means to replace its wave. Begin has to come first: it
 * starts the fight that the static helpers reach into and sets the level's values. Send turns
 * markup into a template, makes a pool for it, spawns the wave and hands it to the generator,
 * after which its pigs appear in the list that Pigs and Pig read. Place is the short way to a wave
 * of one.
 */
#pragma once

#include <fmt/core.h>

#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/game_test.h"
#include "game/shell/pools_manager.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"
#include "game/world/enemy_script.h"
#include "game/world/health_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/special_effects_helper.h"
#include "pilot/fights.h"

/// A real hunt, with an idle ship too strong to sink, into which a test sends waves of its own.
class PigTest : public GameTest {
protected:
    // What a pig has before the extras in its markup: hp="50" makes 100 + 50 = 150.
    static constexpr int kHp = 100, kDmg = 10, kCrashDmg = 40, kBombDmg = 25;

    void Begin(int hull = game::ItemId::kBoat) {
        // Otherwise the captain's lesson would stop game time in the middle of a test.
        game::LocalData::CapShotTutorCompletEventSent = true;
        game::LocalData::QuickFightPatterns = std::vector<std::string>(5, "tutorial_pattern1");
        pilot::FitShip({.hull = hull, .tier = 10});
        pilot::StartFight(pilot, game::Fight::kPigHunt);
        // A failure here leaves Begin only, and the test that called it carries on.
        ASSERT_TRUE(pilot.WaitUntil([] { return Driver().CurrentPatternScript.Get() != nullptr; }));
        pilot.Wait(1);
        // Set with the fight already running, so they count for the waves sent from now on.
        game::PigHuntData::EnemyHP = kHp;
        game::PigHuntData::EnemyDmg = kDmg;
        game::PigHuntData::EnemyCollideDmg = kCrashDmg;
        game::PigHuntData::PigBombsDmg = kBombDmg;
    }

    /// Replaces the current wave by one whose origin is at `x`, and returns when its last pig is there.
    game::PigPatternScript& Send(std::string_view settings, std::string_view pigs, float x = 0) {
        // Each wave needs a template and a pool of its own, hence a new number every time.
        const std::string name = fmt::format("wave{}", ++waves);
        AddTemplates(fmt::format(R"(<template name="{}"><PigPatternScript {}>{}</PigPatternScript></template>)", name,
                                 settings, pigs));
        game::PoolsManager::CreatePool(engine::Template(name));
        // The list of pigs is shared by all waves. The old wave's pigs must leave it first, or
        // they would be counted as the new one's.
        if (Driver().CurrentPatternScript) Driver().CurrentPatternScript->DespawnSelf();
        auto& wave = *game::PoolsManager::Spawn<game::PigPatternScript>(name, {x, 0});
        Driver().CurrentPatternScript = &wave;
        wave.Reset(false);
        // A wave without pigs passes at once. After a timeout the wave is returned all the same,
        // with the failure recorded.
        EXPECT_TRUE(pilot.WaitUntil([&] { return Pigs().size() >= wave.EnemiesInPattern.size(); }));
        return wave;
    }

    /// One pig that stays where it is put.
    game::EnemyScript& Place(std::string_view kind, engine::Vec2 at, std::string_view more = "") {
        // The wave stands still, but `more` can give the pig a speed of its own, which takes the
        // place of this 0.
        Send(R"(speed="0")", fmt::format(R"(<pig kind="{}" at="{} {}" {}/>)", kind, at.x, at.y, more));
        return Pig(0);
    }

    // There is no generator to reach before the fight has started, so Begin must have run.
    static game::GameplayGenerator& Driver() { return *game::SpecialEffectsHelper::generator; }
    static game::PlayerScript& Ship() { return *Driver().Player; }
    static int ShipHp() { return Ship().hpScript->CurrentHp(); }
    static const game::PigList& Pigs() { return game::PigPatternScript::enemies; }
    // at() throws on an index past the end. An index is good only until a pig before it dies.
    static game::EnemyScript& Pig(int index) { return *Pigs().at(index); }
    static engine::Vec2 At(const engine::Component& thing) { return thing.Owner().Position(); }
    /// How many of a template are out of their pool.
    static int InPlay(std::string_view name) { return game::PoolsManager::Item(name)->spawnedCount(); }

    // Goes through Damage, so shields and immunity still decide whether it hurts.
    static void Hit(game::EnemyScript& pig, float damage, int weapon = game::WeaponId::kCannon) {
        pig.hpScript->Damage(At(pig), damage, 0, weapon, false, false);
    }
    // Far more damage than any pig here has hit points, though a shield can still turn it away.
    static void Kill(game::EnemyScript& pig, int weapon = game::WeaponId::kCannon) { Hit(pig, 1e6f, weapon); }

private:
    int waves = 0;
};
