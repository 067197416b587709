/*
 * Lays out the active sectors around the disc and spins it to an index chosen beforehand, raising
 * `stopped` at the end. Rebuild() has to run first, since the angles and the random choice depend
 * on the sector list. TurnTo() moves disc and pointer together, in the spin as well as after a
 * rebuild.
 */
#include "game/rewards/prize_wheel.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"

namespace game {
namespace {

/// The share of a sector, from either border, in which the pointer touches a spoke. The wheel never stops there.
constexpr float kSpokeReach = 0.22f;

engine::Image& BackgroundOf(const engine::Object& sector) {
    return *sector.Find("Edge/Background")->Get<engine::Image>();
}

}  // namespace

ENGINE_COMPONENT(PrizeWheel);

void PrizeWheel::Describe(engine::Type<PrizeWheel>& type) {
    type.Field("disc", &PrizeWheel::disc);
    type.Field("pointer", &PrizeWheel::pointer);
    type.Field("spinSeconds", &PrizeWheel::spinSeconds);
}

void PrizeWheel::Rebuild() {
    const auto before = std::exchange(sectors, {});
    for (engine::Object* child : disc->Children())
        if (child->ActiveSelf()) sectors.emplace_back(child);

    // Angles fall clockwise: four sectors get middles at 0, -90, -180 and -270, edges at +45 and a
    // fill of 0.25.
    float middle = 0;
    for (const auto& sector : sectors) {
        sector->SetLocalAngle(middle);
        sector->Find("Edge")->SetLocalAngle(SectorAngle() / 2);
        BackgroundOf(*sector).fill = SectorAngle() / 360;
        middle -= SectorAngle();
    }
    if (sectors.size() != before.size()) TurnTo(0);
}

int PrizeWheel::RandomSector() const { return engine::Random().Range(0, static_cast<int>(sectors.size())); }

void PrizeWheel::SpinTo(int index) {
    constexpr float kFullTurns = 5, kSlowdown = 2.6f;
    // Stops at most 0.28 of a sector from its middle, where the pointer hangs free.
    const float offMiddle = engine::Random().Range(kSpokeReach - 0.5f, 0.5f - kSpokeReach);
    const float from = disc->LocalAngle(), to = (static_cast<float>(index) + offMiddle) * SectorAngle();
    // From 0 to a target of 90 the wrap gives 270, so the disc travels 2070 degrees and ends at
    // -2070, which equals 90.
    const float travel = kFullTurns * 360 + engine::Wrap(from - to, 360);
    const auto turn = [=, this](float t) { TurnTo(from - travel * (1 - std::pow(1 - t, kSlowdown))); };
    engine::TweenProgress(*this, spinSeconds, turn).With(engine::Ease::Linear).RealTime().Then(*this, [=, this] {
        stopped.Raise(index);
    });
}

void PrizeWheel::TurnTo(float degrees) {
    constexpr float kFlickDegrees = 28, kSnapBack = 0.06f;
    disc->SetLocalAngle(degrees);

    // A spoke pushes the pointer aside as it comes up, and lets it snap back once it is past.
    const float toNextSpoke = engine::Wrap(degrees / SectorAngle() + 0.5f, 1);
    // The first term grows as a spoke nears: at 0.11 of a sector it is 0.5, a push of 14 degrees.
    // The second fades within 0.06 of a sector after the spoke has passed.
    const float pushed = std::max({0.f, 1 - toNextSpoke / kSpokeReach, 1 - (1 - toNextSpoke) / kSnapBack});
    pointer->SetLocalAngle(kFlickDegrees * pushed);
}

void PrizeWheel::Blink(int index) {
    constexpr int kHalfBlinks = 6;
    constexpr float kHalfBlinkSeconds = 0.065f;
    engine::Image& background = BackgroundOf(*sectors.at(index));
    engine::TweenColor(background, {1, 1, 1, 1}, kHalfBlinkSeconds)
        .With(engine::Ease::InOutQuad)
        .RealTime()
        .Yoyo(kHalfBlinks);
}

}  // namespace game
