/*
 * Flies a set of pieces along curved paths from one point to another, then gives the whole object
 * back to its pool.
 */
#include "game/rewards/currency_flight.h"

#include "engine/animation/tween.h"
#include "game/shell/pools_manager.h"

namespace game {
namespace {

using engine::Vec2;

constexpr float kFlightSeconds = 0.5f, kStaggerSeconds = 0.025f;
/// Spreads any number of pieces evenly around a circle.
constexpr float kGoldenAngle = 2.4f;  // radians
constexpr float kArrivalScale = 0.55f;

}  // namespace

ENGINE_COMPONENT(CurrencyFlight);

void CurrencyFlight::Describe(engine::Type<CurrencyFlight>& type) {
    type.Field("pieces", &CurrencyFlight::pieces);
    type.Field("scatter", &CurrencyFlight::scatter);
}

void CurrencyFlight::Launch(Vec2 from, Vec2 to) {
    const float reach = scatter * Owner().WorldScale().x;
    float seconds = kFlightSeconds, angle = 0;
    for (engine::Object* piece : pieces) {
        // The control point of a quadratic curve: the pieces set out in different directions, yet
        // all of them end at `to`.
        const Vec2 bend = from + Vec2{std::cos(angle), std::sin(angle)} * reach;
        const auto fly = [=](float t) {
            piece->SetPosition(Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t));
            piece->SetLocalScale(engine::Lerp(1, kArrivalScale, t * t));
            piece->SetActive(t < 1);
        };
        // Puts the piece at its start at once, and turns it on again if an earlier flight left it
        // inactive.
        fly(0);
        engine::TweenProgress(*piece, seconds, fly).With(engine::Ease::Linear).RealTime();
        // Pieces start together but land in turn, after 0.5, 0.525, 0.55 seconds and so on.
        seconds += kStaggerSeconds;
        angle += kGoldenAngle;
    }
    // By now `seconds` is one stagger longer than the last flight.
    PoolsManager::DespawnWithDelay(Owner(), seconds);
}

}  // namespace game
