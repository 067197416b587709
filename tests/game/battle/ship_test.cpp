/*
 * Tests the ship itself: which slots are armed, how damage shows, what sinks it, how combo and
 * timed modifiers count, and how a harbor preview is rebuilt. Most tests start a fight with a
 * scripted ship, change live objects directly, let the pilot advance the game, and then read
 * sprites, labels and weapons. The preview test spawns its ship from a pool without a fight, and
 * the coin test calls a plain function without a fixture.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "game/battle/battle_test.h"
#include "game/battle/duel_reward.h"
#include "game/shell/pools_manager.h"

namespace game {
namespace {

class ShipTest : public BattleTest {
protected:
    static bool Shows(std::string_view part) { return Ship().Owner().Find(part)->Active(); }
};

TEST_F(ShipTest, ArmsOnlyTheSlotsThatTheHullHas) {
    Play("ship boat 3 sniper empty");
    // Copies the sniper into slot 2 of the saved ship, a slot that this hull lacks. The saved item
    // must then be ignored, and the slot must stay hidden and empty.
    LocalData::PlayerShipSetup.Edit([](ShipSetupData& ship) { ship.SetItemInSlot(2, ship.GetItemInSlot(0)); });
    Play("fight hunt");

    const struct { bool there, armed; } slots[] = {{true, true}, {true, false}, {false, false}, {false, false}};
    for (int i = 0; auto [there, armed] : slots) {
        const CatSlotScript& slot = Ship().GetSlotByIndex(i++);
        EXPECT_EQ(slot.Owner().Active(), there) << slot.Owner().name;
        EXPECT_EQ(slot.HaveInstalledItem(), armed) << slot.Owner().name;
    }
    EXPECT_EQ(Ship().hpScript->CurrentHp(), LocalData::PlayerShipSetup->GetHull().GetHP());
}

TEST_F(ShipTest, ShowsItsDamageAndHeals) {
    Play("fight hunt");
    HealthScript& hull = *Ship().hpScript;
    const engine::Sprite& cloth = *Ship().Owner().Find("Sail/Health")->Get<engine::Sprite>();

    // The steps follow each other, so each case starts from the hull the last one left. Damage50
    // already shows at 0.54 and Damage30 at 0.34, so the numbers in the names are not the exact
    // limits.
    const struct {
        float share;
        bool cracked, patched, burning;
    } cases[] = {{0.81f, false, false, false},
                 {0.79f, true, false, false},
                 {0.54f, true, true, false},
                 {0.34f, true, true, true},
                 {0.9f, false, false, false}};
    for (auto [share, cracked, patched, burning] : cases) {
        // Turns the wanted share into damage from the current one. The last case goes from 0.34 to
        // 0.9, which gives about -0.56 of the full hull, and negative damage heals.
        Hurt(hull, (hull.HpPercent() - share) * hull.hp);
        pilot.Wait(0.25f);
        EXPECT_EQ(std::tuple(Shows("Damage80"), Shows("Damage50"), Shows("Damage30")),
                  std::tuple(cracked, patched, burning))
            << share;
        EXPECT_NEAR(cloth.fill, share, 0.001f);
        EXPECT_EQ(Ship().Owner().Find("HpText")->Get<engine::Label>()->Markup(), std::to_string(hull.CurrentHp()));
    }
}

TEST_F(ShipTest, SinksWithItsLastWeapon) {
    Play("ship boat 1 cannon\nfight hunt");
    Ship().CapSlot->Weapon->Die();
    // The cannon in slot 0 is still alive, so losing the captain alone does not sink the ship.
    EXPECT_FALSE(Ship().Dead);
    Ship().GetSlotByIndex(0).Weapon->Die();
    EXPECT_TRUE(Ship().Dead);
}

/// Once its cats are gone, a gadget keeps the ship in the fight only if it can harm by itself, and only while it lasts.
struct LastGadgetCase {
    const char* gadget;
    bool fights;
};
// GoogleTest calls this to print the parameter, so a failure names the gadget.
void PrintTo(const LastGadgetCase& last, std::ostream* out) { *out << last.gadget; }

class LastGadget : public BattleTest, public testing::WithParamInterface<LastGadgetCase> {};

TEST_P(LastGadget, KeepsTheShipAfloatOnlyIfItFights) {
    const auto [gadget, fights] = GetParam();
    Play(fmt::format("ship boat 5 cannon {}\nfight league 5\nwait 4", gadget));
    // The cannon takes slot 0, which puts the gadget under test in slot 1.
    BaseWeaponScript* last = Ship().GetSlotByIndex(1).Weapon;
    ASSERT_TRUE(last && last->IsAlive());

    Ship().CapSlot->Weapon->Die();
    Ship().GetSlotByIndex(0).Weapon->Die();
    EXPECT_EQ(Ship().Dead, !fights);
    last->Die();
    EXPECT_TRUE(Ship().Dead);
}

INSTANTIATE_TEST_SUITE_P(Each, LastGadget,
                         testing::Values(LastGadgetCase{"piggenerator-mk1", true},
                                         LastGadgetCase{"piggenerator-mk2", true},
                                         LastGadgetCase{"piggenerator-doctor", false},
                                         LastGadgetCase{"bandolier-multi", false}, LastGadgetCase{"berserk", false}));

TEST_F(ShipTest, ComboMultipliesTheScoreUntilAPigRamsTheShip) {
    Play("fight hunt");
    for (int kill = 0; kill < 3; ++kill) Ship().OnEnemyKilling(10, {});
    // The combo grows with each kill and multiplies its 10 points by 1, 2 and 3, which makes 60.
    EXPECT_EQ(Counters().ScoreEarned, 10 + 20 + 30);

    Await([] { return FirstPig() && FirstPig()->IsOnCamera; });
    EnemyScript& pig = *FirstPig();
    // Both values are read before the crash, since the pig dies in it and the hull changes.
    const int crashDamage = pig.CollideDmg, hp = Ship().hpScript->CurrentHp();
    // Puts the pig almost on top of the ship, so that they touch within the next two steps.
    pig.Owner().SetPosition(Ship().Owner().Position() - engine::Vec2{0, 0.3f});
    pilot.Step(2);
    EXPECT_TRUE(pig.Dead);
    EXPECT_EQ(Ship().Combo(), 0);
    EXPECT_EQ(Ship().hpScript->CurrentHp(), hp - crashDamage);
}

TEST_F(ShipTest, AModifierAddsToWhatIsLeftOfIt) {
    Play("ship boat 15 cannon\nfight hunt");
    const BaseWeaponScript& cat = *Ship().GetSlotByIndex(0).Weapon;
    Ship().ActivateStunShots(5);
    pilot.Wait(2);
    Ship().ActivateStunShots(5);
    // Two activations of 5 seconds make 10 in all. At 9.9 seconds the effect must still hold, and
    // at 10.1 it must be gone. Had the second call only restarted the timer, it would have ended
    // at 7.
    pilot.Wait(7.9f);
    EXPECT_TRUE(cat.IsStun());
    pilot.Wait(0.2f);
    EXPECT_FALSE(cat.IsStun());
}

TEST_F(ShipTest, APauseKeepsSlowMotionAndABossHold) {
    Play("fight hunt\nwait 2");
    // Slow motion and the touch lock are both set before the pause. Closing the menu must bring
    // back the scale of 0.5 rather than 1, and must not unlock the weapons.
    SpecialEffectsHelper::SlowMotion(0.5f);
    Ship().DisableTouch(true);
    Play("back\nuntil menu pause");
    EXPECT_EQ(engine::Time::Scale(), 0);
    Play("back\nwait 0.5");
    EXPECT_EQ(engine::Time::Scale(), 0.5f);
    EXPECT_TRUE(Ship().CapSlot->Weapon->Disabled());
}

TEST_F(ShipTest, APreviewCanBeRebuiltAndShowsTheRightCaptain) {
    Play("ship airship 7 cannon berserk\nuntil menu harbor");
    ShipSetupData record = LocalData::PlayerShipSetup.Get();
    PlayerScript& ship = *PoolsManager::Spawn<PlayerScript>(PlayerScript::TemplateOf(record));
    const engine::Collider& touchArea = *ship.GetSlotByIndex(0).Owner().Get<engine::Collider>();
    // Measured before the first setup. After four setups the width must be 0.7 of this, so the
    // narrowing may not pile up, which would leave about 0.24.
    const float fullWidth = touchArea.Bounds().Size().x;

    // For the player's own ship the chosen skin decides, and for another's the subscription in the
    // record. In the first row the own ship is subscribed but has not chosen the skin, so the
    // captain is the plain one.
    const struct {
        bool own, chosen, subscribed, rare;
    } cases[] = {
        {true, false, true, false}, {true, true, false, true}, {false, true, false, false}, {false, false, true, true}};
    for (auto [own, chosen, subscribed, rare] : cases) {
        LocalData::CapVipSkin = chosen;
        record.Sub = subscribed;
        ship.SetUpForHarbor(record, {}, !own, own);
        pilot.Wait(0.2f);
        // A count of exactly 0 or 1 also shows that each rebuild gives the earlier captain back to
        // its pool.
        EXPECT_EQ(PoolsManager::Item("cap_rare")->spawnedCount(), rare) << own << chosen << subscribed;
        // Captain, cannon and berserk. A higher number would mean that a rebuild left old items
        // aboard.
        EXPECT_EQ(ship.Owner().GetAllInChildren<BaseWeaponScript>().size(), 3);
    }
    EXPECT_NEAR(touchArea.Bounds().Size().x / fullWidth, 0.7f, 0.01f);
}

TEST(DuelCoins, FollowTheShareThatWasPickedUp) {
    // Picking up everything earns a tenth of the 1000, and a part earns its share, rounded down: 1
    // of 3 gives 33. The least is 10, so 1 of 20 gives 10 instead of 5, and 0 of 0 gives 10
    // without dividing by zero.
    const struct {
        int spawned, pickedUp, coins;
    } cases[] = {{20, 10, 50}, {20, 20, 100}, {3, 1, 33}, {20, 1, 10}, {0, 0, 10}};
    for (auto [spawned, pickedUp, coins] : cases)
        EXPECT_EQ(DuelCoins(1000, spawned, pickedUp), coins) << pickedUp << " of " << spawned;
}

}  // namespace
}  // namespace game
