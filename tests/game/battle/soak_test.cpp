// Many seeded fights, played to their end. Any reported error fails them, a spawn from a missing pool included.

#include "engine/render/sprite.h"
#include "game/battle/battle_test.h"
#include "game/modes/level_failed_script.h"
#include "game/online/opponents.h"
#include "game/shell/pools_manager.h"
#include "game/state/advanture_data.h"
#include "game/state/constants.h"
#include "game/state/pig_hunt_data.h"
#include "game/world/stun_stars_script.h"

namespace game {
namespace {

constexpr int kLeagues = 15;
// Splits the fights into test cases that can run apart: 50 hunts make 10 shards, and 100 duels
// make 20.
constexpr int kFightsPerShard = 5;
constexpr float kLongestFight = 480;  // seconds: some ships have no cat but the captain
constexpr engine::Vec2 kScreens[] = {{1024, 768}, {1280, 720}, {1600, 720}};

/// Each shard has a seed and a screen shape of its own.
class Soak : public BattleTest, public testing::WithParamInterface<int> {
protected:
    // The seed and screen depend on the parameter alone, so a failed shard can be run again by
    // itself. Shard 4 plays at 1280 by 720 with seed 1004.
    Soak() : BattleTest({.size = kScreens[GetParam() % std::size(kScreens)], .seed = 1000u + GetParam()}) {
        Play("set auto bool true\nuntil menu harbor");
    }

    static void SailGeneratedShip(int league, std::optional<int> hull = {}) {
        ShipSetupData ship;
        // Draws ships until one has the wanted hull, so the league must be able to yield that
        // hull. Without a wanted hull the first draw is kept.
        do ship = GeneratePlayer(league);
        while (hull && ship.GetHull().GetId() != hull);
        LocalData::PlayerShipSetup = ship;
    }

    // Lists everything with health that is left in the scene, to show in a timeout message who
    // kept the fight from ending.
    static std::string Survivors() {
        std::string list;
        for (const HealthScript* health : engine::Scenes::Get().NewestRoot().GetAllInChildren<HealthScript>()) {
            const engine::Vec2 place = health->Owner().Position();
            list += fmt::format("{} at {:.1f} {:.1f} has {} of {}\n", health->Owner().Path(), place.x, place.y,
                                health->CurrentHp(), health->hp);
        }
        return list;
    }
};

class Hunts : public Soak {
protected:
    // Unlocks the patterns of every adventure level, so that the hunts can draw on all of them.
    Hunts() {
        for (int level = 0; level < kAdventureLevelCount; ++level) {
            AdvantureData::LoadAdvantureData(level);
            PigHuntData::UnlockPatterns(AdvantureData::UnlockPatterns);
        }
    }

    /// A pig from the pool must show the same pieces as the first of its kind, whatever its last life did to it.
    void ExpectLikeNew(const EnemyScript& pig) {
        std::vector<std::string> shown;
        for (const engine::Sprite* sprite : pig.Owner().GetAllInChildren<engine::Sprite>())
            if (sprite->Running()) shown.push_back(sprite->Owner().name);
        // The first pig of a kind and lane stores its look and is compared with itself; later ones
        // are compared with that entry, as try_emplace never overwrites. The fixture is new for
        // each shard, so looks are remembered across its five hunts only.
        const auto& first = firstLooks.try_emplace({pig.Owner().name, pig.ExposedWeaponType}, shown).first->second;
        EXPECT_EQ(shown, first) << pig.Owner().name;
        EXPECT_FALSE(pig.Dead) << pig.Owner().name;
        EXPECT_EQ(pig.hpScript->HpPercent(), 1) << pig.Owner().name;
    }

private:
    /// By kind and lane.
    std::map<std::pair<std::string, int>, std::vector<std::string>> firstLooks;
};

TEST_P(Hunts, AllEndAndReuseTheirPigsCleanly) {
    // Shards take consecutive blocks of hunts: shard 2 plays hunts 10 to 14.
    for (int hunt = GetParam() * kFightsPerShard; hunt < (GetParam() + 1) * kFightsPerShard; ++hunt) {
        const int league = 1 + hunt % kLeagues;
        SCOPED_TRACE(fmt::format("hunt {} in league {}", hunt, league));
        // Because 15 leagues divide evenly by 3 hulls, hunt % 3 alone would give a league the same
        // hull in every round. The second term shifts it: league 1 gets hull 0 in hunt 0, and hull
        // 1 in hunt 15.
        SailGeneratedShip(league, (hunt + hunt / kLeagues) % 3);
        // Drops the patterns of the last hunt, so the names checked after the start belong to this
        // one.
        LocalData::QuickFightPatterns = std::vector<std::string>{};
        pilot::StartFight(pilot, Fight::kPigHunt, league);
        for (const std::string& name : LocalData::QuickFightPatterns.Get())
            EXPECT_TRUE(PoolsManager::Item(name)) << name;

        const PigPatternScript* wave = nullptr;
        const auto isOver = [&] {
            // The exchange stores the current wave and returns the one seen before, so the pigs
            // are checked once, on the step at which a wave appears and before they can be hurt
            // much. The last test skips the gap in which there is no wave.
            if (std::exchange(wave, Driver().CurrentPatternScript) != Driver().CurrentPatternScript && wave)
                for (const EnemyScript* pig : PigPatternScript::enemies) ExpectLikeNew(*pig);
            // HpPercentLeft turns positive when the hunt is won, so it serves as the sign of
            // victory.
            return Ship().Dead || Counters().HpPercentLeft > 0;
        };
        ASSERT_TRUE(pilot.WaitUntil(isOver, kLongestFight)) << Survivors();
        Play(Ship().Dead ? "until menu loss" : "until menu win");
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, Hunts, testing::Range(0, 50 / kFightsPerShard));

class Duels : public Soak {
protected:
    static void ExpectLikeNew(const PlayerScript& ship) {
        EXPECT_FALSE(ship.Dead);
        EXPECT_EQ(ship.hpScript->HpPercent(), 1);
        EXPECT_FALSE(ship.hpScript->isShieldActivated);
        for (const CatSlotScript* slot : ship.Owner().GetAllInChildren<CatSlotScript>()) {
            const BaseWeaponScript* weapon = slot->Weapon;
            if (!weapon) continue;
            EXPECT_TRUE(weapon->IsAlive() && !weapon->IsReloading()) << weapon->Owner().Path();
            // Modifiers from an earlier duel must not survive in a weapon that comes back from the
            // pool.
            EXPECT_FALSE(weapon->Multishot() > 1 || weapon->IsStun() || weapon->IsBreakThrough())
                << weapon->Owner().Path();
        }
        EXPECT_FALSE(ship.Owner().GetInChildren<StunStarsScript>());
    }
};

/// A won duel leads on to the next in the same scene, so that ships and crews come back from their pools.
TEST_P(Duels, AllEndAndReuseTheirShipsCleanly) {
    // Twenty shards over 15 leagues means that shards 15 to 19 play leagues 1 to 5 again, with
    // other seeds.
    const int league = 1 + GetParam() % kLeagues;
    bool chained = false;
    for (int duel = 0; duel < kFightsPerShard; ++duel) {
        SCOPED_TRACE(fmt::format("duel {} in league {}", duel, league));
        // A chained duel is already running in the same scene, so ship, place and fight are set up
        // only at the start of a chain.
        if (!chained) {
            SailGeneratedShip(league);
            LocalData::CurrentPlaceInLeague = Constants::PlacesInLeague(league);
            pilot::StartFight(pilot, Fight::kLeague, league);
        }
        Await([] { return Ship().ShootToStart; });
        // Both ships are checked before the duel opens, because the opening shot leaves the
        // captain reloading.
        ExpectLikeNew(Ship());
        ExpectLikeNew(Opponent());
        OpenDuel();
        ASSERT_TRUE(pilot.WaitUntil([] { return Ship().Dead || Opponent().Dead; }, kLongestFight)) << Survivors();

        if (!Ship().Dead) Play("take rewards");
        const auto showsResults = [] { return Counters().visible || Ship().EscHandler->failedMenu->visible; };
        // After a duel either a results menu opens or the next versus screen waits for a shot.
        // Waiting for one of the two tells whether the chain goes on.
        Await([&] { return showsResults() || Ship().ShootToStart; });
        chained = !showsResults();
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, Duels, testing::Range(0, 100 / kFightsPerShard));

}  // namespace
}  // namespace game
