/*
 * Checks the pigs that a spawner sends out to fight for its owner: their lanes, kinds, damage and
 * conduct, first for the player's ship and last for an opponent. The tests spawn through the
 * spawner or by hand, then look the pigs up in the scene, where the lack of a parent tells them
 * from the pigs of a pattern. The battle has to begin before the ship's spawner is used.
 */
#include "game/world/ally_pig_spawner.h"

#include <map>

#include "game/world/enemy_shot_script.h"
#include "game/world/pig_test.h"

using namespace game;

namespace {

class AllyPigs : public PigTest {
protected:
    static AllyPigSpawner& Spawner() { return *Ship().pigSpawner; }

    /// The living pigs of no pattern, by lane.
    static std::multimap<float, EnemyScript*> Hatched() {
        // Two pigs can share a lane, as the seventh does once all six are taken, so keys must be
        // allowed to repeat.
        std::multimap<float, EnemyScript*> pigs;
        for (EnemyScript* pig : engine::Scenes::Get().NewestRoot().GetAllInChildren<EnemyScript>())
            if (!pig->Dead && !pig->Owner().Parent()) pigs.emplace(At(*pig).y, pig);
        return pigs;
    }

    void FillTheLanes(void (AllyPigSpawner::*spawn)(int, int)) {
        for (int i = 0; i < 6; ++i) (Spawner().*spawn)(500, 100);
    }
};

TEST_F(AllyPigs, TakeTheFreeLanesAsTheKindThatSuitsEach) {
    Begin();
    Place("Rammer", {9, -0.5f});
    FillTheLanes(&AllyPigSpawner::SpawnPigMK2);
    std::vector<std::tuple<float, std::string, int>> found;
    for (auto [lane, pig] : Hatched()) {
        found.emplace_back(lane, pig->Owner().name, pig->Dmg);
        EXPECT_FLOAT_EQ(At(*pig).x, At(Ship()).x + 2);
        // Twice the 100 passed in; the opponent's test shows the same ratio, with 15 passed and 30
        // lost.
        EXPECT_EQ(pig->CollideDmg, 200);
        EXPECT_FLOAT_EQ(pig->Owner().LocalScale().x, -0.312f);
    }
    // Listed from the lowest lane up, because the multimap hands its pigs out by ascending key.
    const decltype(found) expected{{-2.6f, "SubMiner", 261}, {-1.5f, "SubMiner", 261}, {-0.5f, "Rammer", 100},
                                   {0.6f, "Bomber", 261},    {1.6f, "Bomber", 261},    {2.6f, "Bomber", 261}};
    EXPECT_EQ(found, expected);

    Spawner().SpawnPigMK1(500, 100);
    EXPECT_EQ(Hatched().size(), 7u) << "with no lane free, any will do";
    Spawner().KillAllSpawnedPigs();
    EXPECT_TRUE(Hatched().empty());
    EXPECT_EQ(InPlay("RushAfterAppear") + InPlay("PiastreCoin"), 0);
}

TEST_F(AllyPigs, GunnersShootEnemyPigsAndLeaveTheShipAlone) {
    Begin();
    Send(R"(speed="0")", R"(<repeat y="-2.6 -1.5 -0.5 0.6 1.6 2.6"><pig kind="Marlin" at="4 {y}" hp="900"/></repeat>)");
    const int before = ShipHp();
    FillTheLanes(&AllyPigSpawner::SpawnPigMK1);
    pilot.Wait(6);
    EXPECT_GE(std::ranges::count_if(Pigs(), [](EnemyScript* pig) { return pig->hpScript->HpPercent() < 1; }), 3);
    EXPECT_EQ(ShipHp(), before);
}

TEST_F(AllyPigs, ASharksTorpedoRunsAheadHoweverItsCraftIsTilted) {
    Begin();
    Place("Rammer", {9, -0.5f});
    for (const float tilt : {-6.f, 6.f}) {
        auto& shark = *PoolsManager::Spawn<EnemyScript>("Shark", {-1, -1.5f}, {tilt});
        shark.SetSpeed(0);
        shark.ResetEnemy(false, true);
        ASSERT_TRUE(pilot.WaitUntil([] { return InPlay("PigTorpedo") > 0; }));
        engine::Object& torpedo = engine::Scenes::Get().Find<EnemyShotScript>()->Owner();
        pilot.Wait(0.5f);
        // The shark stands at -1, so this asks for 2.5 units of headway half a second after the
        // torpedo is seen.
        EXPECT_GT(torpedo.Position().x, 1.5f) << tilt;
        EXPECT_GT(torpedo.Position().y, -2.6f) << tilt;
        // A torpedo left in play would satisfy the next tilt's wait at once.
        PoolsManager::Despawn(torpedo);
        PoolsManager::Despawn(shark.Owner());
    }
}

TEST_F(AllyPigs, ARammerChargesAndBothPigsGoDown) {
    Begin();
    EnemyScript& foe = Place("Rammer", {4, -0.5f}, R"(hp="9000")");
    FillTheLanes(&AllyPigSpawner::SpawnPigMK2);
    EnemyScript& rammer = *Hatched().find(-0.5f)->second;
    ASSERT_TRUE(pilot.WaitUntil([&] { return foe.Dead; }, 4));
    EXPECT_TRUE(rammer.Dead);
}

TEST_F(AllyPigs, AMedicHealsTheHullFromALaneThatTheHullLeavesFree) {
    Begin();
    Place("Rammer", {9, -0.5f});
    Ship().hpScript->DecreaseHp(100, WeaponId::kCannon);
    // Read after the damage, so that there is room to heal and the gain of 15 shows in full.
    const int before = ShipHp();
    Spawner().SpawnPigMedic(50, 15);
    EXPECT_EQ(std::abs(Hatched().begin()->first), 2.6f);
    ASSERT_TRUE(pilot.WaitUntil([&] { return ShipHp() != before; }, 3.1f));
    EXPECT_EQ(ShipHp(), before + 15);
}

TEST_F(AllyPigs, ThoseOfAnOpponentComeForThePlayer) {
    Begin();
    Place("Rammer", {9, -0.5f});
    engine::Object& opponent = engine::Object::Create("Opponent");
    opponent.SetPosition({4, 0});
    auto& spawner = opponent.Add<AllyPigSpawner>();
    spawner.Setup(true, ItemType::kBoat, nullptr);
    const int before = ShipHp();
    for (int i = 0; i < 6; ++i) spawner.SpawnPigMK2(50, 15);
    // Two units toward the player from 4, the mirror of the ship's own offset of +2.
    EXPECT_EQ(At(*Hatched().begin()->second).x, 2);
    pilot.Wait(4);
    EXPECT_EQ(before - ShipHp(), 30) << "the rammer's crash";
}

}  // namespace
