/*
 * Simulates particles and draws them. A late update moves the living ones, drops those past their
 * life, and then emits. `Emit` works out when and where the new ones left, and `Spawn` rolls their
 * values and carries them forward by their age. That order matters, for a newborn moved by the
 * update as well would age twice in its first frame. `emitting`, `elapsed`, `owed` and
 * `lastOrigin` carry the emission from frame to frame, and `Begin` resets them. Particles live in
 * the world's space or the object's, and `ToSpace` leads from the object's into theirs.
 */
#include "engine/render/particle_system.h"

#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

std::vector<ParticleSystem*> SystemsAtAndBelow(const Object& object) {
    return object.GetAllInChildren<ParticleSystem>(Include::Inactive);
}

}  // namespace

ENGINE_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Extends<Drawable>();
    type.Field("playOnEnable", &Self::playOnEnable);
    type.Field("delay", &Self::delay);
    type.Field("burst", &Self::burst);
    type.Field("rate", &Self::rate);
    type.Field("duration", &Self::duration);
    type.Field("prewarm", &Self::prewarm);
    type.Field("limit", &Self::limit);
    type.Field("clock", &Self::clock);
    type.Field("space", &Self::space);
    type.Field("area", &Self::area);
    type.Field("radius", &Self::radius);
    type.Field("direction", &Self::direction);
    type.Field("speed", &Self::speed);
    type.Field("life", &Self::life);
    type.Field("gravity", &Self::gravity);
    type.Field("drag", &Self::drag);
    type.Field("sway", &Self::sway);
    type.Field("swayPeriod", &Self::swayPeriod);
    type.Field("rotation", &Self::rotation);
    type.Field("spin", &Self::spin);
    type.Field("aligned", &Self::aligned);
    type.Field("pictures", &Self::pictures);
    type.Field("colors", &Self::colors);
    type.Field("size", &Self::size);
    type.Field("sizeOverLife", &Self::sizeOverLife);
    type.Field("colorOverLife", &Self::colorOverLife);
    DescribeShading(type, &Self::shading);
    type.Method("Play", &Self::Play);
    type.Method("Stop", &Self::Stop);
    type.Method("Clear", &Self::Clear);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : SystemsAtAndBelow(Owner())) system->Begin();
}

// Drops just the flag. The counters keep their values until the next `Begin` resets them.
void ParticleSystem::Stop() {
    for (ParticleSystem* system : SystemsAtAndBelow(Owner())) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : SystemsAtAndBelow(Owner())) system->particles.clear();
}

void ParticleSystem::Draw(Painter& painter) {
    // The painter comes set to the object's matrix. World particles already contain it, so it must
    // be taken out again.
    const Painter inSpace = space == Space::World ? painter.InWorld() : painter;
    const float reach = sway * ToSpace().Scale();
    for (const Particle& particle : particles) {
        const Picture& picture = pictures[particle.picture];
        const Rect art = picture.Bounds();
        // Stays below 1, as `Spawn` and `OnLateUpdate` keep no particle that has reached its life.
        const float progress = particle.age / particle.life;
        // Makes the longer side as long as the particle's size: 0.2 for a picture of 200 by 100
        // art units gives 0.001 a unit.
        const float scale = particle.size * sizeOverLife(progress) / std::max(art.Size().x, art.Size().y);
        const Vec2 right = Vec2::FromAngle(particle.angle + (aligned ? particle.velocity.Angle() : 0)) * scale;
        // Added while drawing and never stored, so it does not build up in the position. The phase
        // is in turns: 0.25 at age 0 starts at full reach.
        const float wobble = reach * std::sin(2 * kPi * (particle.swayPhase + particle.age / swayPeriod));
        inSpace.Within({right, {-right.y, right.x}, particle.position + Vec2{wobble, 0}})
            .DrawPicture(picture, art, color * particle.color * colorOverLife(progress), shading);
    }
}

Rect ParticleSystem::Bounds() const {
    if (particles.empty()) return {};
    const float reach = sway * ToSpace().Scale();
    Rect bounds{particles.front().position, particles.front().position};
    for (const Particle& particle : particles) {
        // Twice the size leaves room for a turned picture, and for a pivot on its edge.
        const float extent = 2 * (particle.size * sizeOverLife(particle.age / particle.life) + reach);
        bounds = bounds.Union(Rect::Around(particle.position, {extent, extent}));
    }
    // Callers test these bounds in the object's space, whichever space the particles are in.
    return ToSpace().Inverse().Bounds(bounds);
}

void ParticleSystem::OnFilled() {
    // `Spawn` picks from both lists, and `Draw` divides by the life and by `swayPeriod`, so
    // neither has a case for empty or 0.
    if (pictures.empty() || colors.empty()) throw std::invalid_argument("particles need a picture and a colour");
    if (std::min({life.min, life.max, swayPeriod}) <= 0)
        throw std::invalid_argument("life and swayPeriod must be above 0");
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
}

// Emission waits for the end of the frame, by when a pooled effect has been put in its place.
void ParticleSystem::OnLateUpdate() {
    const float seconds = Time::Delta(clock);
    if (!particles.empty()) {
        const Vec2 acceleration = Acceleration();
        for (Particle& particle : particles) Move(particle, seconds, acceleration);
        // Keeps the order of the rest, on which the oldest-first promise of `Particles` rests.
        std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    }
    if (emitting) Emit(seconds);
}

void ParticleSystem::Begin() {
    // A system that is still emitting carries on: playing it again neither restarts the delay nor
    // repeats the burst.
    if (std::exchange(emitting, true)) return;
    elapsed = owed = 0;
    // Marks the next emission as the first, which brings the burst and the prewarming, and keeps
    // the stream from being drawn out from where the object last emitted.
    lastOrigin.reset();
}

void ParticleSystem::Emit(float seconds) {
    elapsed += seconds;
    if (elapsed < delay) return;
    const Vec2 origin = ToSpace().origin;
    if (!lastOrigin) {
        for (int i = RoundToInt(burst.Roll(Renderer::Get().random)); i > 0; --i) Spawn(origin, 0);
        lastOrigin = origin;
        // Pretends that this frame lasted a whole life. A rate of 10 and a life of 2 give 20
        // particles, aged 1.9 down to 0.
        if (prewarm) seconds = life.max;
    }

    // Each particle leaves at its own moment within the frame, so that a fast emitter draws an even stream.
    for (owed += rate * seconds; owed >= 1; --owed) {
        // With 3.4 owed at a rate of 10, the ages are 0.24, 0.14 and 0.04, and 0.4 stays owed. At
        // a rate of 0 or in a frame of no length, `owed` stays below 1, so neither division is
        // reached.
        const float age = (owed - 1) / rate;
        Spawn(Lerp(origin, *lastOrigin, age / seconds), age);
    }
    lastOrigin = origin;
    // An animator may be holding the rate of a system without a burst at 0.
    const bool burstOnly = rate == 0 && burst.max > 0;
    // The duration counts from the end of the delay: 1 second of delay and 3 of duration stop it
    // at 4.
    if (burstOnly || (duration > 0 && elapsed >= delay + duration)) emitting = false;
}

void ParticleSystem::Spawn(Vec2 origin, float age) {
    // When full, the new particle is dropped and the old ones stay. The caller still counts it as
    // paid.
    if (std::ssize(particles) >= limit) return;
    RandomStream& random = Renderer::Get().random;
    const Matrix toSpace = ToSpace();
    const Vec2 heading = Vec2::FromAngle(direction.Roll(random));
    const Vec2 spot = area * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    Particle particle{
        .position = origin + toSpace.Direction(spot + heading * radius.Roll(random)),
        .velocity = toSpace.Direction(heading) * speed.Roll(random),
        .size = size.Roll(random) * toSpace.Scale(),
        .angle = rotation.Roll(random),
        .spin = spin.Roll(random),
        .age = 0,
        .life = life.Roll(random),
        .color = random.Pick(colors),
        .picture = random.Range(0, static_cast<int>(pictures.size())),
        .swayPhase = random.Value(),
    };
    // Also sets the age. A prewarmed particle may have outlived its own rolled life by now, and is
    // then not kept.
    Move(particle, age, Acceleration());
    if (particle.age < particle.life) particles.push_back(particle);
}

// Exact for a step of any length, so that prewarming is one step and the frame rate does not show.
void ParticleSystem::Move(Particle& particle, float seconds, Vec2 acceleration) const {
    constexpr float kLeastDrag = 0.01f;
    // The other branch divides by the drag, so a drag near 0 is treated as none.
    if (drag < kLeastDrag) {
        particle.position += (particle.velocity + acceleration * (seconds / 2)) * seconds;
        particle.velocity += acceleration * seconds;
    } else {
        // Speed settles at `terminal`, and the difference from it decays. From rest with drag 2
        // and acceleration -10, `terminal` is -5, and after half a second the velocity is about
        // -3.16.
        const Vec2 terminal = acceleration / drag;
        const Vec2 lost = (particle.velocity - terminal) * -std::expm1(-drag * seconds);
        particle.position += terminal * seconds + lost / drag;
        particle.velocity -= lost;
    }
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

Vec2 ParticleSystem::Acceleration() const {
    const Matrix& toWorld = Owner().WorldMatrix();
    const Vec2 inWorld = gravity * toWorld.Scale();
    // For particles in the object's space, the inverse undoes its turn, so that they still fall
    // the world's way.
    return space == Space::World ? inWorld : toWorld.Inverse().Direction(inWorld);
}

}  // namespace engine
