#include <gmock/gmock.h>

#include "engine/core/host.h"
#include "game/battle/battle_test.h"
#include "pilot/campaign/navigator.h"

namespace game {
namespace {

/// Wears the hull down evenly, so that the ship sinks only after `seconds`, as slowly as a hull that medics heal almost
/// as fast as it is hit. With `healsBack`, every hit is healed in the next frame, and the hull never comes lower.
class Leak : public engine::Component {
public:
    float seconds = 0;
    bool healsBack = false;

private:
    void OnUpdate() override {
        HealthScript& hull = *Owner().Get<PlayerScript>()->hpScript;
        const float hit = hull.hp * engine::Time::Delta() / seconds;
        healed = healsBack && !healed;
        hull.Damage(hull.Owner().Position(), healed ? -lastHit : hit, 0, WeaponId::kCannon, false, false);
        lastHit = hit;
    }

    float lastHit = 0;
    bool healed = true;
};
ENGINE_COMPONENT(Leak);

constexpr float kLongerThanAnyStayOnOneScreen = 400;  // seconds

/// A duel in which neither side fires, and the own hull only leaks.
class LongDuel : public BattleTest {
protected:
    LongDuel() { Play("set auto bool true"); }

    void OpenLeakingDuel(bool healsBack) {
        Play("fight league 5");
        OpenDuel();
        Ship().StopAutoAttack();
        Opponent().StopAutoAttack();
        Leak& leak = Ship().Owner().Add<Leak>();
        leak.seconds = kLongerThanAnyStayOnOneScreen;
        leak.healsBack = healsBack;
    }
};

TEST_F(LongDuel, IsPlayedOutWhileAHullStillComesLower) {
    const std::pair<const char*, std::function<void()>> ways[] = {{"campaign", [this] { pilot::Settle(pilot); }},
                                                                  {"script", [this] { Play("fight on"); }}};
    for (const auto& [name, playOut] : ways) {
        OpenLeakingDuel(false);
        const double start = engine::Time::RealNow();
        EXPECT_NO_THROW(playOut()) << name;
        EXPECT_GT(engine::Time::RealNow() - start, kLongerThanAnyStayOnOneScreen) << name;
        Play("go home");
    }
}

TEST_F(LongDuel, IsStuckOnceNoHullComesLower) {
    OpenLeakingDuel(true);
    EXPECT_THAT([this] { pilot::Settle(pilot); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("stuck for")));
}

}  // namespace
}  // namespace game
