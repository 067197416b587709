/*
 * Checks how far two electric effects reach and how long they last: a chain between moving pigs
 * and a strike from the ship.
 */
#include "game/world/electric_chain_script.h"
#include "game/world/pig_test.h"
#include "game/world/thunderstrike_script.h"

namespace game {
namespace {

using ElectricEffects = PigTest;

TEST_F(ElectricEffects, AChainSpansTwoPigsAsTheyMoveAndThenGoesBack) {
    Begin();
    Send(R"(speed="0")", R"(<pig kind="Shark" at="1 -2"/><pig kind="Crow" at="4 2" speed="2"/>)");
    auto& chain = *PoolsManager::Spawn<ElectricChainScript>("ElectricChain", At(Pig(0)));
    chain.Owner().SetParent(&Pig(0).Owner());
    // Each renewal restarts the chain's life: it outlasts two spells of 0.5 seconds but is gone
    // 0.7 after the last.
    for (int renewal = 0; renewal < 2; ++renewal) {
        chain.InitChain(Pig(0).Owner(), Pig(1).Owner());
        pilot.Wait(0.5f);
        // The chain's far end is its local point (1, 0).
        EXPECT_LT((chain.Owner().ToWorld({1, 0}) - At(Pig(1))).Length(), 0.05f);
        EXPECT_EQ(InPlay("ElectricChain"), 1);
    }
    pilot.Wait(0.2f);
    EXPECT_EQ(InPlay("ElectricChain"), 0);
}

TEST_F(ElectricEffects, AStrikeUnderWayIsNotProlonged) {
    Begin();
    engine::Object& weapon = *engine::Template("Thunderstrike").Instantiate(&Ship().Owner());
    auto& strike = *weapon.Get<ThunderstrikeScript>();
    strike.AttackMpOpponent();
    pilot.Wait(1.9f);
    // Accepted, yet the strike still ends by 2.1 seconds from its start.
    EXPECT_TRUE(strike.Attack(1));
    EXPECT_TRUE(weapon.Find("Storm")->Active());
    pilot.Wait(0.2f);
    EXPECT_FALSE(strike.Attacking());
    EXPECT_FALSE(weapon.Find("Storm")->Active());
}

}  // namespace
}  // namespace game
