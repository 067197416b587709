/*
 * Hits targets through HealthScript and reads back what they lost, how often they died and what
 * the player sees of it. Damage takes the weapon, shields and immunity into account and can leave
 * a marker, while DecreaseHp is used to change the hit points directly. The fixture starts a hunt
 * in its constructor, so each test begins in a running fight and adds its own dummies to it.
 */
#include "engine/text/label.h"
#include "game/battle/weapon_test.h"
#include "game/world/dmg_label_game_world.h"

namespace game {
namespace {

using namespace engine;
using namespace WeaponId;

class Health : public WeaponTest {
protected:
    Health() { Hunt({}); }

    static std::vector<DmgLabelGameWorld*> Markers() {
        return Scenes::Get().NewestRoot().GetAllInChildren<DmgLabelGameWorld>();
    }
};

TEST_F(Health, ShieldsAndImmunityLetOnlySomeHitsThrough) {
    // Bombs and mines get through in every row. A shield alone stops the cannon; on a ship item it
    // stops crashes and shield rams too. Immunity stops crashes and shield rams but lets the
    // cannon through.
    const struct {
        bool shipItem, shield, immune;
        std::vector<int> hurtBy;
    } cases[] = {
        {false, false, false, {kCrash, kCannon, kShieldRam, kPigBomb, kPigMine}},
        {false, true, false, {kCrash, kShieldRam, kPigBomb, kPigMine}},
        {true, true, false, {kPigBomb, kPigMine}},
        {false, false, true, {kCannon, kPigBomb, kPigMine}},
    };
    for (const auto& [shipItem, shield, immune, expected] : cases) {
        // Filled in the order of the weapon loop and compared as a vector, so the lists in the
        // table must keep that order as well.
        std::vector<int> hurtBy;
        for (int weapon : {kCrash, kCannon, kShieldRam, kPigBomb, kPigMine}) {
            // A new dummy for each weapon, so that a loss can come from one hit only.
            const Dummy& dummy = AddDummy({});
            dummy.Health().isShipItem = shipItem;
            dummy.Health().isShieldActivated = shield;
            dummy.Health().IsImmuneForCollide = immune;
            dummy.Health().Damage({}, 10, 0, weapon, false, false);
            if (dummy.Lost() > 0) hurtBy.push_back(weapon);
        }
        EXPECT_EQ(hurtBy, expected);
    }
}

TEST_F(Health, HealsUpToTheMaximumAndDiesOnce) {
    const Dummy& dummy = AddDummy({});
    HealthScript& health = dummy.Health();
    // Of 1000 points 0.4 are left, which must read as 1 and not as 0, since the dummy is still
    // alive.
    health.DecreaseHp(999.6f, kCannon);
    EXPECT_EQ(health.CurrentHp(), 1);
    // Negative damage heals. 5000 points are far more than are missing, and the result stops at
    // 1000.
    health.DecreaseHp(-5000, kCrash);
    EXPECT_EQ(health.CurrentHp(), 1000);
    // The first hit kills. The second must not count another death, and the healing must not bring
    // the dead back.
    for (float damage : {1000.f, 10.f, -10.f}) health.DecreaseHp(damage, kCannon);
    EXPECT_EQ(health.CurrentHp(), 0);
    EXPECT_EQ(dummy.deaths, 1);
}

TEST_F(Health, TheMarkerTellsTheKindOfHit) {
    // The 5 passed beside the damage counts for the rifle: 10 + 5 = 15, and a critical hit doubles
    // that to 30. The cannon and torpedo rows leave it out. A fraction is dropped, so 10.5 shows
    // as 10, and healing by 7 shows as a green +7.
    const struct {
        float damage;
        int weapon;
        bool crit, shipItem;
        std::string text;
        Color color;
        float size;
    } cases[] = {
        {10, kRifle, true, false, "30\nCrit!", {1, 0, 0}, 91},
        {10, kRifle, false, true, "15", {1, 0, 0}, 54},
        {10.5f, kCannon, false, true, "10", Color::FromRgb(0xffa500), 45},
        {10, kTorpedo, false, false, "10", {0.5f, 0.5f, 0.5f}, 70},
        {-7, kCannon, false, false, "+7", {0, 1, 0}, 70},
    };
    for (const auto& [damage, weapon, crit, shipItem, text, color, size] : cases) {
        HealthScript& health = AddDummy({}, Exposure::kAir).Health();
        health.isShipItem = shipItem;
        // Asks for a marker just like the hit after it, yet must add none, so the count below has
        // to be 1.
        health.Damage({}, 10, 0, kCrash, false, true);
        health.Damage({}, damage, 5, weapon, crit, true);
        // Stops the test before front() could be called on an empty list. It also shows that the
        // marker of the row before has gone.
        ASSERT_EQ(Markers().size(), 1u) << "a collision shows none";
        const Label& label = *Markers().front()->Owner().GetInChildren<Label>();
        EXPECT_EQ(label.Markup(), text);
        EXPECT_EQ(label.color, color) << text;
        EXPECT_EQ(label.fontSize, size) << text;
        // Gives the marker time to disappear before the next row counts again.
        pilot.Wait(1.5f);
    }
}

TEST_F(Health, TheBarSlidesDownInRealTimeAndJumpsUp) {
    HealthScript& health = *Ship().CapSlot->Owner().GetInChildren<HealthScript>();
    const Object& fill = *Ship().CapSlot->Owner().Find("BarFill");
    // With game time stopped, the bar can move only if it runs on real time.
    Time::SetScale(0);
    // Takes 80 % of the full bar, so the slide goes from 1 to 0.2. After 0.25 s it is half done: 1
    // - 0.4 = 0.6.
    health.DecreaseHp(health.hp * 0.8f, kCannon);
    pilot.Wait(0.25f);
    EXPECT_NEAR(fill.LocalScale().x, 0.6f, 0.03f);
    // hp is the maximum and did not shrink with the hit: 0.2 + 0.5 = 0.7. The small tolerance
    // after 0.1 s leaves no room for a slow rise.
    health.DecreaseHp(health.hp * -0.5f, kCrash);
    pilot.Wait(0.1f);
    EXPECT_NEAR(fill.LocalScale().x, 0.7f, 0.001f);
}

TEST_F(Health, ABombHurtsItsTargetOnceAndSplashesAllButBosses) {
    AddTemplates(R"(<template name="TestBomb" layer="PlayerMine"><Collider circle="0.1"/>
        <PlayerShotScript weapon="5003" damage="100" splashDmgLayerEnemy="Enemy"/></template>)");
    // Seen from the bomb at (2, 0), the target is at distance 0, near at 2, far at 3 and the boss
    // at 1. The boss is thus spared for being one, not for its distance.
    const Dummy &target = AddDummy({2, 0}), &near = AddDummy({4, 0}), &far = AddDummy({5, 0}), &boss = AddDummy({2, 1});
    boss.Health().isBoss = true;
    Object& bomb = *Template("TestBomb").Instantiate();
    bomb.SetPosition({2, 0});
    bomb.Get<PlayerShotScript>()->InitShot(nullptr);

    pilot.Wait(0.15f);
    EXPECT_EQ(target.Lost(), 0) << "it is not yet live";
    pilot.Wait(0.15f);
    bomb.Get<PlayerShotScript>()->DetonateBomb(nullptr);
    // The target loses the direct 100 and not the splash of 50 on top, which would make 150.
    EXPECT_EQ(target.Lost(), 100);
    EXPECT_EQ(near.Lost(), 50);
    EXPECT_EQ(far.Lost() + boss.Lost(), 0);
}

}  // namespace
}  // namespace game
