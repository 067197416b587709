#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/gradient.h"
#include "engine/render/picture.h"
#include "engine/render/range.h"
#include "engine/render/shading.h"
#include "engine/render/space.h"

namespace engine {

/// Position, velocity and size are in the space of its system.
struct Particle {
    Vec2 position, velocity;
    float size;
    float angle, spin;  // degrees, and degrees a second
    float age, life;    // seconds
    Color color;
    int picture;
    float swayPhase;  // in turns
};

/// Throws out small pictures that live for a while. Lengths are in the object's units, so its scale scales the effect.
/// Disabling it removes its particles.
class ParticleSystem : public Drawable {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// These three also reach the systems below this object.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Clear();

    /// The oldest first.
    std::span<Particle> Particles() { return particles; }

    void Draw(Painter& painter) override;
    Rect Bounds() const override;

    // When
    bool playOnEnable = true;
    float delay = 0;     // seconds from `Play`
    Range burst;         // particles at the start
    float rate = 0;      // particles a second
    float duration = 0;  // seconds that `rate` lasts; 0 for no end
    /// Starts as if it had been running for a whole life.
    bool prewarm = false;
    int limit = 500;  // live particles
    Clock clock = Clock::Game;

    // Where: a point within `area` about the object, moved by `radius` in the direction of flight.
    Space space = Space::World;
    Vec2 area;
    Range radius;
    Range direction{0, 360};  // degrees
    Range speed;

    // How it moves
    Range life = 1;
    /// In the world's directions, whichever way the object is turned.
    Vec2 gravity;
    float drag = 0;  // the rate at which speed decays, a second
    float sway = 0;  // the reach of a sideways wobble
    float swayPeriod = 1.5f;
    Range rotation, spin;
    /// Turns the picture's right side the way it flies.
    bool aligned = false;

    // How it looks: one of the pictures in one of the colours.
    std::vector<Picture> pictures{Picture::White()};
    std::vector<Color> colors{Color{}};
    Range size = 0.2f;  // of the picture's longer side
    Curve sizeOverLife{{{0, 1}}};
    Gradient colorOverLife;
    Shading shading;

private:
    void OnFilled() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Begin();
    void Emit(float seconds);
    /// `age` is how long ago, within this frame, it left `origin`.
    void Spawn(Vec2 origin, float age);
    void Move(Particle& particle, float seconds, Vec2 acceleration) const;

    /// From the object's space into the particles'.
    Matrix ToSpace() const { return space == Space::World ? Owner().WorldMatrix() : Matrix(); }
    Vec2 Acceleration() const;

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;  // since `Play`
    float owed = 0;     // the part of a particle that the rate has earned so far
    /// Where the last frame emitted; unset until the emission has started.
    std::optional<Vec2> lastOrigin;
};

}  // namespace engine
