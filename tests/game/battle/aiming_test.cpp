/*
 * Checks that shots go where the player or the crew aims them. Hunt or Duel sets up the battle,
 * and in many tests dummies count the hits. Pull holds a finger on a cat's slot without lifting
 * it, so a test can read the sight line before Release fires. Some tests wait for a shot to go
 * before the next, as they find it by its place in Shots.
 */
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "game/battle/weapon_test.h"
#include "game/world/base_move_script.h"

namespace game {
namespace {

using namespace engine;

constexpr float kLanes[] = {-2.6f, -1.5f, -0.5f, 0.6f, 1.6f, 2.6f};
constexpr int kHulls[] = {ItemId::kSubmarine, ItemId::kBoat, ItemId::kAirship};
constexpr int kCats[] = {ItemId::kTorpedo, ItemId::kSniper, ItemId::kHarpoon, ItemId::kCannon};

/// The flatter of the two angles at which a shot by hand passes through a point that far away.
float AngleToReach(Vec2 way, float speed) {
    // The shots must fall at this rate, about 3.43, for the angle to be right.
    const float gravity = 9.81f * 0.35f, squared = speed * speed;
    // For a target level with the gun and 4 away, at speed 7.92, the root is about 61.2 and the
    // angle 6.3 degrees. A target out of reach makes the value under the root negative and the
    // result NaN.
    const float root = std::sqrt(squared * squared - gravity * (gravity * way.x * way.x + 2 * way.y * squared));
    // Subtracting the root gives the flat arc; adding it would give the steep one.
    return Vec2{gravity * way.x, squared - root}.Angle();
}

float DistanceToPath(Vec2 point, const std::vector<Vec2>& path) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < path.size(); ++i) {
        const Vec2 leg = path[i] - path[i - 1];
        // The dot product over the squared length is the share of the leg at which the point lies
        // nearest, 0.5 being halfway.
        nearest = std::min(
            nearest, Distance(point, Lerp(path[i - 1], path[i], Dot(point - path[i - 1], leg) / leg.SquaredLength())));
    }
    return nearest;
}

class Aiming : public WeaponTest {
protected:
    void Pull(const CatSlotScript& slot, Vec2 pixels) {
        const Vec2 place = PlaceOf(slot);
        pilot.Press(place);
        pilot.MoveTo(place + pixels);
        pilot.Wait(0.2f);
    }
};

class AimingEachCat : public Aiming, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, AimingEachCat, testing::ValuesIn(kCats));

TEST_P(AimingEachCat, TheShotFollowsTheSightLine) {
    Hunt({.items = std::vector(4, GetParam())});
    for (int slot = 0; slot < kShipSlotCount; ++slot) {
        // Even slots are pulled down and odd ones up, so that both rising and falling shots are
        // tried.
        Pull(*Ship().CatSlots[slot], {-60, slot % 2 ? 40.f : -70.f});
        ASSERT_TRUE(Ship().SightLine->Running());
        const std::vector<Vec2> promised = Ship().SightLine->points;
        EXPECT_EQ(promised[1].y > promised[0].y, slot % 2 == 0) << "it points away from the finger, slot " << slot;

        pilot.Release();
        EXPECT_FALSE(Ship().SightLine->Running());
        ASSERT_EQ(Shots().size(), 1u);
        const Object& shot = Shots().front()->Owner();
        // Starting at the sight line's first point covers the stretch before the shot's first
        // recorded place.
        std::vector<Vec2> flown{promised.front()};
        for (int frame = 0; frame < 60; ++frame) {
            pilot.Step();
            flown.push_back(shot.Position());
        }
        for (Vec2 point : promised) EXPECT_LT(DistanceToPath(point, flown), 0.06f) << "slot " << slot;
        // The next slot expects to find exactly one shot.
        ASSERT_TRUE(pilot.WaitUntil([] { return Shots().empty(); }));
    }
}

TEST_F(Aiming, OnlyTheDirectionOfAPullCountsAndTheGunTurnsHalfAsFar) {
    Hunt({});
    const struct {
        Vec2 pull;
        // Half the angle opposite the pull: (-90, -90) sends the aim 45 degrees up, so the gun
        // turns 22.5. The last pull would give about 89 and stops at 55.
        float degrees;
    } cases[] = {{{-12, 0}, 0}, {{-90, -90}, 22.5f}, {{0, 150}, -45}, {{200, -10}, 55}};
    for (auto [pull, degrees] : cases) {
        Pull(*Ship().CapSlot, pull);
        pilot.Release();
        const Vec2 velocity = Shots().at(0)->Owner().Get<Body>()->velocity;
        EXPECT_NEAR(velocity.Length(), 7.92f, 0.1f) << degrees;
        EXPECT_NEAR(velocity.Angle(), degrees, 1) << degrees;
        ASSERT_TRUE(pilot.WaitUntil([] { return Shots().empty() && !Captain().IsReloading(); }));
    }
    EXPECT_EQ(Counters().ShotsCount, 4);
    EXPECT_NEAR(Counters().TotalAimTime, 4 * 0.47f, 0.2f);
}

TEST_F(Aiming, APullThatIsTakenBackOrInterruptedFiresNothing) {
    Hunt({});
    // Each of these must stop the sight line at once. The locked case enables touch again straight
    // away, and the finger still held must not take up the aim again.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"taken back", [&] { pilot.MoveTo(PlaceOf(*Ship().CapSlot)); }},
        {"locked", [] { Ship().DisableTouch(false), Ship().EnableTouch(false); }},
        {"stunned", [] { Captain().Stun(); }},
    };
    for (const auto& [name, interrupt] : cases) {
        const Vec2 place = PlaceOf(*Ship().CapSlot);
        pilot.Press(place);
        pilot.MoveTo(place - Vec2{80, 0});
        ASSERT_TRUE(Ship().SightLine->Running()) << name;
        interrupt();
        EXPECT_FALSE(Ship().SightLine->Running()) << name;
        pilot.Release();
        EXPECT_TRUE(Shots().empty()) << name;
    }

    // The stunned cat has let go of the finger: a drag across the open sea is not its own.
    pilot.Wait(7);
    pilot.Drag({900, 400}, {700, 300});
    EXPECT_TRUE(Shots().empty());
    // Shows that the captain can fire again, so the empty sea above is not due to the stun.
    EXPECT_TRUE(Captain().Attack({}, 0.25f, nullptr));
}

TEST_F(Aiming, OnlyFastTargetsAreLed) {
    Hunt({});
    for (auto [speed, lead] : {std::pair{3.f, 0.f}, {4.f, 5.f}}) {
        auto& mover = Object::Create("Mover").Add<BaseMoveScript>();
        mover.SetSpeed(speed);
        // The shot is aimed at x = 5, but the dummy waits where it should pass: at 5 for speed 3,
        // and at 0 for speed 4, which is led by 5. The mover only lends its speed.
        const Dummy& dummy = AddDummy({5 - lead, 1.6f});
        ASSERT_TRUE(Captain().Attack({5, 1.6f}, 0.25f, &mover));
        pilot.Wait(4.5f);
        EXPECT_EQ(dummy.hits, 1) << speed;
        dummy.Owner().Destroy();
    }
}

/// Each hull on the narrowest and the widest screen.
class AimingEverywhere : public testing::WithParamInterface<std::tuple<int, float>>, public WeaponTest {
protected:
    AimingEverywhere() : WeaponTest({.size = {std::get<1>(GetParam()), 720}}) {}
    static int Hull() { return std::get<0>(GetParam()); }
    static float RightEdge() { return Camera::Main()->View().max.x; }

    /// The gun's muzzle moves as it turns, so the angle is taken from its pivot.
    void FireCaptainAt(Vec2 target, float speed) {
        const Vec2 pivot = Ship().CapSlot->Owner().Find("Aim")->Position();
        float degrees = 0;
        // The muzzle's place depends on the angle and the angle on the muzzle, so each pass starts
        // from the last result; the first takes the gun as level.
        for (int pass = 0; pass < 3; ++pass)
            degrees = AngleToReach(target - pivot - Vec2::FromAngle(degrees) * 0.59f, speed);
        pilot::FireCaptain(pilot, degrees);
    }
};
INSTANTIATE_TEST_SUITE_P(, AimingEverywhere,
                         testing::Combine(testing::ValuesIn(kHulls), testing::Values(960.f, 1600.f)));

TEST_P(AimingEverywhere, TheCaptainReachesEveryLaneByHand) {
    Hunt({.hull = Hull()});
    for (float lane : kLanes) {
        for (float x : {0.5f, RightEdge() - 0.5f}) {
            const Dummy& dummy = AddDummy({x, lane});
            FireCaptainAt({x, lane}, 7.92f);
            pilot.Wait(3.1f);
            EXPECT_EQ(dummy.hits, 1) << "at " << x << ", " << lane;
            dummy.Owner().Destroy();
        }
    }
}

TEST_P(AimingEverywhere, EveryCatHitsEveryLaneByItselfFromAboveAndBelow) {
    Hunt({.hull = Hull(), .items = {ItemId::kSniper, ItemId::kHarpoon, ItemId::kTorpedo, ItemId::kSniper}});
    for (BaseWeaponScript* cat : Ship().Owner().GetAllInChildren<BaseWeaponScript>()) {
        for (float lane : kLanes) {
            const Dummy& dummy = AddDummy({RightEdge() - 1, lane});
            FireAt(*cat, dummy.Owner().Position());
            pilot.Wait(2);
            EXPECT_EQ(dummy.hits, 1) << cat->Owner().Path() << " at " << lane;
            dummy.Owner().Destroy();
        }
    }
}

TEST_P(AimingEverywhere, InADuelBothCrewsHitTheOtherShip) {
    Duel({.hull = Hull(), .tier = 9, .items = {ItemId::kTorpedo, ItemId::kSniper, ItemId::kHarpoon, ItemId::kSniper}});
    const auto health = [](const PlayerScript& ship) {
        int sum = 0;
        // Summed over all parts, so a hit counts wherever it lands on the ship.
        for (const auto* part : ship.Owner().GetAllInChildren<HealthScript>()) sum += part->CurrentHp();
        return sum;
    };

    const int full = health(Opponent());
    // This shot has to come first, as the duel waits for it.
    FireCaptainAt(Opponent().Owner().Position(), 9.47f);
    pilot.Wait(3);
    EXPECT_FALSE(Ship().ShootToStart) << "the first shot starts the duel";
    EXPECT_EQ(full - health(Opponent()), Captain().Damage);

    for (auto [ship, target] : {std::pair{&Ship(), &Opponent()}, {&Opponent(), &Ship()}}) {
        for (BaseWeaponScript* cat : ship->Owner().GetAllInChildren<BaseWeaponScript>()) {
            const int own = health(*ship), before = health(*target);
            FireAt(*cat, target->Owner().Position());
            const Vec2 velocity = Shots().back()->Owner().Get<Body>()->velocity;
            // More than 0.9 means within about 26 degrees. A shot that stands still has no
            // direction, so for it the bound falls to -1.
            EXPECT_GT(Dot(cat->Owner().WorldMatrix().xAxis.Normalized(), velocity.Normalized()),
                      velocity == Vec2{} ? -1 : 0.9f)
                << cat->Owner().Path() << " points the way it fires";
            pilot.Wait(2);
            // The target may lose more than one hit's worth, but the firer's own ship must lose
            // nothing.
            EXPECT_GE(before - health(*target), cat->Damage) << cat->Owner().Path();
            EXPECT_EQ(health(*ship), own);
        }
    }
}

}  // namespace
}  // namespace game
