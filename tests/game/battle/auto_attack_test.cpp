/*
 * Tests how ships fire by themselves, first the bare choices of pace and target, then whole duels.
 * PaceFor and PickPig are called directly, once the test has written the LocalData or pig fields
 * that steer them. The duel tests watch hulls and reload states instead, since a weapon that has
 * just fired is reloading. MissTest runs once for each of three own hulls, and sets three opposing
 * hulls against each.
 */
#include <set>

#include "game/battle/battle_test.h"
#include "game/battle/player_auto_attack_script.h"
#include "game/battle/rifle_script.h"
#include "game/online/backend_communication_handler.h"

namespace game {
namespace {

using Auto = PlayerAutoAttackScript;
using AutoAttackTest = BattleTest;

TEST_F(AutoAttackTest, PaceFollowsTheLeague) {
    // Between leagues 9 and 10 the first number of both paces drops from 1.8 to 0.5, while the
    // opponent's second number falls from 30 through 20 to 10. The last row alone leaves the
    // counter tutorial incomplete, and its paces differ from those of the league rows.
    const struct {
        int mode, league;
        bool counterTutorial;
        Auto::Pace own, opponent;
    } cases[] = {
        {Fight::kLeague, 1, false, {1.8f, 7}, {1.8f, 30}},   {Fight::kLeague, 9, false, {1.8f, 10}, {1.8f, 20}},
        {Fight::kLeague, 10, false, {0.5f, 10}, {0.5f, 20}}, {Fight::kLeague, 16, false, {0.5f, 10}, {0.5f, 10}},
        {Fight::kPigHunt, 4, false, {0.5f, 7}, {0.5f, 25}},  {Fight::kLeague, 2, true, {2, 30}, {1.5f, 7}},
    };
    LocalData::ContrTutorOpponentSwapped = true;
    for (auto [mode, league, counterTutorial, own, opponent] : cases) {
        LocalData::FightMode = mode;
        LocalData::AvatarLvl = league;
        LocalData::ContrTutorComplete = !counterTutorial;
        EXPECT_EQ(Auto::PaceFor(false), own) << league;
        EXPECT_EQ(Auto::PaceFor(true), opponent) << league;
    }
}

TEST_F(AutoAttackTest, PrefersTheFirstWeakPigInFrontOfTheWeapon) {
    LocalData::QuickFightPatterns = std::vector<std::string>{"location1_level1_pattern5"};
    Play("ship boat 15\nfight hunt\nwait 2");
    const PigList& pigs = PigPatternScript::enemies;
    ASSERT_GE(pigs.size(), 3);
    for (size_t i = 0; i < pigs.size(); ++i) {
        pigs[i]->Owner().SetPosition({static_cast<float>(i), 0});
        // Pigs from index 3 on are off camera, so they must not turn up in any pick below.
        pigs[i]->IsOnCamera = i < 3;
        pigs[i]->ExposedWeaponType = i == 0 ? Exposure::kWater : Exposure::kAir;
    }
    // Collects each pig picked in fifty tries, because a choice among several pigs may differ from
    // call to call. Every pig stands at x equal to its index, so rounding x gives the index back.
    const auto picks = [&](int weapon, float x) {
        std::set<long> indexes;
        for (int roll = 0; roll < 50; ++roll)
            if (const BaseEnemyScript* pig = Auto::PickPig(weapon, x))
                indexes.insert(std::lround(pig->Owner().Position().x));
        return indexes;
    };
    using Picks = std::set<long>;

    EXPECT_EQ(picks(Auto::HarpoonId, -1), Picks{0});
    EXPECT_EQ(picks(Auto::SniperId, -1), Picks{1});
    EXPECT_EQ(picks(Auto::GadgetId, 0.5f), Picks{1});
    EXPECT_EQ(picks(Auto::CannonId, -1), (Picks{0, 1, 2}));
    // From 0.5 the only water pig, at 0, is behind the weapon, so the harpoon falls back on either
    // pig ahead. From 2.5 nobody on camera is ahead, PickPig returns null and the set stays empty.
    EXPECT_EQ(picks(Auto::HarpoonId, 0.5f), (Picks{1, 2}));
    EXPECT_EQ(picks(Auto::SniperId, 2.5f), Picks{});
    pigs[1]->Dead = true;
    EXPECT_EQ(picks(Auto::SniperId, -1), Picks{2});
}

TEST_F(AutoAttackTest, ABeginnerIsNeverSunk) {
    for (const int league : {1, 2}) {
        pilot::StartFight(pilot, Fight::kLeague, league);
        OpenDuel();
        // Leaves the hull 3 points, so that one ordinary hit could sink it. Within 40 seconds that
        // must happen in league 2 but not in league 1.
        Hurt(*Ship().hpScript, Ship().hpScript->hp - 3);
        EXPECT_EQ(pilot.WaitUntil([] { return Ship().Dead; }, 40), league == 2);
    }
}

class MissTest : public BattleTest, public testing::WithParamInterface<const char*> {};

TEST_P(MissTest, AShotAtAMissPointMissesFromEveryHullAndSlot) {
    Play(fmt::format("ship {} 1 cannon cannon cannon cannon", GetParam()));
    for (const int hull : {ItemId::kSubmarine, ItemId::kBoat, ItemId::kAirship}) {
        Play("fight league 5");
        // This is a reference into the backend's list, so the assignments below change the rival's
        // record in place. They come before the wait, in which the rival ship appears.
        ShipSetupData& record = BackendCommunicationHandler::instance->LeagueHighscorePlayers().back();
        record = LocalData::PlayerShipSetup.Get();
        record.ShipId = hull;
        record.InstalledItemsIds = {ItemId::kSniper, ItemId::kHarpoon, ItemId::kSniper, ItemId::kTorpedo};
        Play("wait 4");

        for (const bool first : {true, false}) {
            const PlayerScript& ship = Ship();
            for (BaseWeaponScript* cat : Opponent().Owner().GetAllInChildren<BaseWeaponScript>()) {
                // Rifles are aimed at the points above and below the ship, other weapons at those
                // to its left and right.
                const bool straight = dynamic_cast<RifleScript*>(cat);
                const auto& point =
                    straight ? (first ? ship.topPoint : ship.bottomPoint) : (first ? ship.leftPoint : ship.rightPoint);
                ASSERT_TRUE(cat->Attack(point->Position(), 0.25f, nullptr));
            }
            Play("wait 5");
            for (const HealthScript* part : ship.Owner().GetAllInChildren<HealthScript>())
                EXPECT_EQ(part->HpPercent(), 1) << part->Owner().Path() << " by hull " << hull << ", first " << first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hulls, MissTest, testing::Values("submarine", "boat", "airship"));

TEST_F(AutoAttackTest, BerserkFiresEveryCatAtOnceEvenIfItIsReloading) {
    Play("ship boat 5 cannon bandolier-stun sniper\nfight league 5");
    OpenDuel();
    // The opening shot of the duel has left the captain reloading, which is the state that berserk
    // has to break through.
    const BaseWeaponScript& captain = *Ship().CapSlot->Weapon;
    ASSERT_TRUE(captain.IsReloading());

    Ship().autoAttackScript->ActivateBerserk();
    EXPECT_FALSE(captain.IsReloading());
    pilot.Wait(0.5f);
    EXPECT_TRUE(captain.IsReloading());
    // Slot 1 holds the bandolier, which is no cat and so does not fire. The cats in slots 0 and 2
    // must be reloading after their shots.
    for (const int slot : {0, 1, 2}) EXPECT_EQ(Ship().GetSlotByIndex(slot).Weapon->IsReloading(), slot != 1) << slot;
    EXPECT_FALSE(captain.Disabled());
}

}  // namespace
}  // namespace game
