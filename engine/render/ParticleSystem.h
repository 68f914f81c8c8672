#pragma once
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// A value picked per particle between two ends (equal ends: a constant).
struct ParticleRange {
    float min = 0, max = 0;
    bool operator==(const ParticleRange&) const = default;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

struct Particle {
    Vector3 position;  // in the system's local space, or the world's with worldSpace
    Vector3 velocity;
    float startSize = 1;
    float size = 1;  // world units across
    Color startColor;
    Color color;
    float lifetime = 1;
    float remainingLifetime = 1;
};

// The authored set-up of a particle system.
struct ParticleSettings {
    Sprite* sprite = nullptr;
    float duration = 5;  // one emission cycle, seconds
    bool looping = true;
    bool playOnAwake = true;  // also plays whenever the object is shown again
    ParticleRange startLifetime{5, 5};
    ParticleRange startSpeed{5, 5};
    ParticleRange startSize{1, 1};
    Color startColor = Color::white();
    Vector2 direction{0, 1};  // emission direction, local
    float spread = 0;         // degrees of the cone around the direction: 0 a line, 360 all round
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    float gravity = 0;                                              // downward pull, units per second squared
    AnimationCurve sizeOverLifetime = AnimationCurve::Constant(1);  // times the start size, over life 0..1
    Color colorOverLifetimeFrom = Color::white();  // times the start colour, blended over life
    Color colorOverLifetimeTo = Color::white();
    int maxParticles = 1000;
    bool worldSpace = false;  // particles stay where they were emitted when the object moves
};

// Emits sprites from its object's position: bursts and a steady rate over each cycle, each
// particle with its own lifetime, speed and size, pulled by gravity, sized and tinted over its
// life. Runs on scaled frame time after the routines; random picks come from engine::Random, so a
// seeded run replays.
//
// Play starts a cycle from its start unless the system is emitting already (live particles stay);
// Stop ends emission and lets the live particles finish; Clear removes them. Hiding the object
// stops and clears.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    void Play();
    void Stop();
    void Clear();
    // Emits now, outside the cycle.
    void Emit(int count);

    // From Play until Stop, or until a cycle that does not loop has ended and its particles died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Emitting or with live particles.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    Vector3 WorldPosition(const Particle& p) const;

    bool hasContent() const override { return !particles_.empty(); }
    Rect worldBounds() const override;

    static void Describe(TypeBuilder<ParticleSystem>& t);

    // The frame step for every running system; the frame loop calls it.
    static void SimulateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Simulate(float deltaTime);
    void EmitBursts(double from, double to, bool includeFrom);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool cycleStart_ = false;  // bursts at time 0 are still due
    double time_ = 0;
    double rateCarry_ = 0;  // fraction of a particle owed by the rate
};

// Authored as a number or [min, max].
template <>
struct FieldCodec<ParticleRange> {
    static bool Read(const Json& j, ParticleRange& out, ReadContext& ctx);
};

// Authored as {"time": seconds, "count": n} or [seconds, n].
template <>
struct FieldCodec<ParticleBurst> {
    static bool Read(const Json& j, ParticleBurst& out, ReadContext& ctx);
};

}  // namespace engine
