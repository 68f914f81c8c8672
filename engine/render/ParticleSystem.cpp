/*
 * Emits, moves and ages particles for enabled systems. Enabling a system lists it in a shared
 * registry, which a frame hook walks after routines to call Simulate. Simulate first updates
 * existing particles, then adds new ones from the rate and the bursts, so a new particle first
 * moves on the next step. emitting_ says whether new particles come; playing_ also covers the
 * tail, after a non-looping cycle ends, while the last ones die out.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem, "ParticleSystem")

namespace {

// A frame that spans more cycles than this only plays the bursts of the last ones.
constexpr long kMaxCyclesPerFrame = 8;

// Holds Refs, so an entry whose system is gone reads as null.
std::vector<Ref<ParticleSystem>>& Running() {
    // Never destroyed: systems torn down at exit still unregister.
    static auto& running = *new std::vector<Ref<ParticleSystem>>;
    return running;
}

// Exists for its initialiser, which installs the hooks during static initialisation. The reset
// hook drops entries left from the previous world.
[[maybe_unused]] const bool kHooked = [] {
    World::AddResetHook([] { Running().clear(); });
    FrameLoop::AddHook(FramePhase::AfterRoutines, [] { ParticleSystem::SimulateAll(); });
    return true;
}();

// Sweeps out null entries as well as p.
void Unlist(const ParticleSystem* p) {
    auto& r = Running();
    r.erase(
        std::remove_if(r.begin(), r.end(), [p](const Ref<ParticleSystem>& x) { return !x || x.get() == p; }),
        r.end());
}

// No draw from the shared random source for a constant.
float Pick(const ParticleRange& r) {
    return r.min == r.max ? r.min : Random::Range(r.min, r.max);
}

// Builds a reader for one member of the nested settings struct, with the codec chosen by the
// member's type.
template <class M>
auto Setting(M ParticleSettings::*member) {
    return [member](ParticleSystem& p, const Json& j, ReadContext& ctx) {
        return FieldCodec<M>::Read(j, p.settings().*member, ctx);
    };
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    Unlist(this);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Inherits<Renderer>();
    t.Custom("sprite", Setting(&ParticleSettings::sprite));
    t.Custom("duration", Setting(&ParticleSettings::duration));
    t.Custom("looping", Setting(&ParticleSettings::looping));
    t.Custom("playOnAwake", Setting(&ParticleSettings::playOnAwake));
    t.Custom("startLifetime", Setting(&ParticleSettings::startLifetime));
    t.Custom("startSpeed", Setting(&ParticleSettings::startSpeed));
    t.Custom("startSize", Setting(&ParticleSettings::startSize));
    t.Custom("startColor", Setting(&ParticleSettings::startColor));
    t.Custom("direction", Setting(&ParticleSettings::direction));
    t.Custom("spread", Setting(&ParticleSettings::spread));
    t.Custom("rateOverTime", Setting(&ParticleSettings::rateOverTime));
    t.Custom("bursts", Setting(&ParticleSettings::bursts));
    t.Custom("gravity", Setting(&ParticleSettings::gravity));
    t.Custom("sizeOverLifetime", Setting(&ParticleSettings::sizeOverLifetime));
    t.Custom("colorOverLifetime", [](ParticleSystem& p, const Json& j, ReadContext& ctx) {
        std::vector<Color> ends;
        if (!FieldCodec<std::vector<Color>>::Read(j, ends, ctx)) return false;
        // Exactly two: both ends are overwritten together, or neither is.
        if (ends.size() != 2) return ctx.Error("expected two colours, [from, to]");
        p.settings().colorOverLifetimeFrom = ends[0];
        p.settings().colorOverLifetimeTo = ends[1];
        return true;
    });
    t.Custom("maxParticles", Setting(&ParticleSettings::maxParticles));
    t.Custom("worldSpace", Setting(&ParticleSettings::worldSpace));
}

void ParticleSystem::SimulateAll() {
    // A snapshot: nothing here should, but a system may be destroyed or added meanwhile.
    std::vector<Ref<ParticleSystem>> list = Running();
    float dt = Time::deltaTime();
    for (auto& ref : list)
        if (ParticleSystem* p = ref.get(); p && p->isActiveAndEnabled()) p->Simulate(dt);
}

void ParticleSystem::OnEnable() {
    Running().push_back(this);
    if (settings_.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Stop comes before Clear because Clear resets playing_ only when emission is off. Were
    // emitting_ left set, Play on the next enable would return early.
    Unlist(this);
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    // Playing a system that already emits does not restart its cycle. After Stop it begins again
    // at time 0, keeping particles that are still alive.
    if (emitting_) return;
    playing_ = emitting_ = true;
    cycleStart_ = true;
    time_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Stop() {
    // Living particles stay and are still aged by Simulate; Clear removes them.
    playing_ = emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    if (!emitting_) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    const ParticleSettings& s = settings_;
    const float baseAngle = std::atan2(s.direction.y, s.direction.x);
    // The spread is the full cone in degrees: 60 gives up to 30 either side of the direction.
    const float halfSpread = s.spread * 0.5f * std::numbers::pi_v<float> / 180.0f;
    // At maxParticles the rest of the request is dropped, not queued.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < s.maxParticles; ++i) {
        Particle p;
        // Draws run in the order lifetime, speed, size, angle; reordering them changes what a
        // given random sequence produces.
        p.lifetime = p.remainingLifetime = Pick(s.startLifetime);
        float speed = Pick(s.startSpeed);
        p.startSize = Pick(s.startSize);
        float angle = baseAngle + (halfSpread > 0 ? Random::Range(-halfSpread, halfSpread) : 0.0f);
        // Simulate divides by the lifetime, so a particle without one must not enter the list.
        if (p.lifetime <= 0) continue;
        p.velocity = Vector3(std::cos(angle), std::sin(angle), 0) * speed;
        // World-space particles are placed and turned once, at birth, and then ignore the object's
        // movement. Local ones start at the default position and follow the transform when read.
        if (s.worldSpace) {
            p.position = transform()->position();
            p.velocity = transform()->TransformDirection(p.velocity);
        }
        p.size = p.startSize * s.sizeOverLifetime.Evaluate(0);
        p.startColor = s.startColor;
        p.color = s.startColor * s.colorOverLifetimeFrom;
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitBursts(double from, double to, bool includeFrom) {
    // The range excludes its start and includes its end, so a burst on a frame boundary plays
    // once. includeFrom admits a burst at time 0 on a cycle's first step.
    for (const ParticleBurst& b : settings_.bursts)
        if ((includeFrom ? b.time >= from : b.time > from) && b.time <= to) Emit(b.count);
}

void ParticleSystem::Simulate(float deltaTime) {
    const ParticleSettings& s = settings_;
    const float dt = std::max(deltaTime, 0.0f);

    // Expired particles go before the update below, so life stays under 1 there.
    for (Particle& p : particles_) p.remainingLifetime -= dt;
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    for (Particle& p : particles_) {
        // Velocity changes before position, so gravity already acts on this step's movement. For
        // local particles it pulls along the object's own y.
        p.velocity.y -= s.gravity * dt;
        p.position += p.velocity * dt;
        // Age as a fraction: lifetime 2 with 0.5 left gives 0.75.
        float life = 1 - p.remainingLifetime / p.lifetime;
        p.size = p.startSize * s.sizeOverLifetime.Evaluate(life);
        p.color = p.startColor * Color::Lerp(s.colorOverLifetimeFrom, s.colorOverLifetimeTo, life);
    }

    if (emitting_) {
        // The minimum length keeps the division by duration below defined and the cycle count
        // bounded for tiny durations.
        const double duration = std::max(static_cast<double>(s.duration), 1e-3);
        const double from = time_;
        double to = time_ + dt;
        // The rate runs only inside the cycle when it does not loop.
        double emitting = s.looping ? dt : std::max(0.0, std::min(to, duration) - from);
        // Fractions carry over between frames: at rate 10 and 0.016 s steps each adds 0.16, so the
        // seventh reaches 1.12, emits one and keeps 0.12.
        rateCarry_ += std::max(0.0f, s.rateOverTime) * emitting;
        int due = static_cast<int>(std::floor(rateCarry_));
        rateCarry_ -= due;
        Emit(due);

        if (to < duration) {
            EmitBursts(from, to, cycleStart_);
        } else if (!s.looping) {
            // The final step plays bursts up to and including the end, then stops emission; living
            // particles run on.
            EmitBursts(from, duration, cycleStart_);
            emitting_ = false;
            to = duration;
        } else {
            // With duration 1, time 0.9 and a step of 0.3, to is 1.2 and cycles is 1: bursts play
            // over (0.9, 1], then [0, 0.2], and time_ becomes 0.2.
            long cycles = static_cast<long>(std::floor(to / duration));
            long first = 0;
            // For 20 cycles this starts at 12: eight full cycles and the one in progress.
            if (cycles > kMaxCyclesPerFrame) first = cycles - kMaxCyclesPerFrame;
            // Each later cycle starts afresh, so its bursts at time 0 play at the wrap.
            for (long k = first; k <= cycles; ++k) {
                double hi = k == cycles ? to - static_cast<double>(k) * duration : duration;
                if (k == 0)
                    EmitBursts(from, hi, cycleStart_);
                else
                    EmitBursts(0, hi, true);
            }
            to -= static_cast<double>(cycles) * duration;
        }
        cycleStart_ = false;
        time_ = to;
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return settings_.worldSpace ? p.position : transform()->TransformPoint(p.position);
}

Rect ParticleSystem::worldBounds() const {
    // Without particles the bounds shrink to a point at the object, not the infinite start values
    // below.
    if (particles_.empty()) {
        Vector3 c = transform()->position();
        return {c.x, c.y, 0, 0};
    }
    // World-space sizes are used as they are; local ones grow with the object's x scale, whose
    // sign is dropped so a mirrored object keeps positive extents.
    float scale = settings_.worldSpace ? 1.0f : std::abs(transform()->lossyScale().x);
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Particle& p : particles_) {
        Vector3 w = WorldPosition(p);
        float h = p.size * scale * 0.5f;
        x0 = std::min(x0, w.x - h), y0 = std::min(y0, w.y - h);
        x1 = std::max(x1, w.x + h), y1 = std::max(y1, w.y + h);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool FieldCodec<ParticleRange>::Read(const Json& j, ParticleRange& out, ReadContext& ctx) {
    if (j.is_number()) {
        if (!FieldCodec<float>::Read(j, out.min, ctx)) return false;
        // Equal ends mark a constant, which Pick returns without a random draw.
        out.max = out.min;
        return true;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return FieldCodec<float>::Read(j[0], out.min, ctx) && FieldCodec<float>::Read(j[1], out.max, ctx);
    return ctx.Error("expected a number or [min, max]");
}

bool FieldCodec<ParticleBurst>::Read(const Json& j, ParticleBurst& out, ReadContext& ctx) {
    const Json* time = nullptr;
    const Json* count = nullptr;
    if (j.is_array() && j.size() == 2) {
        time = &j[0];
        // Also accepts the short form [time, count].
        count = &j[1];
    } else if (j.is_object() && j.size() == 2 && j.contains("time") && j.contains("count")) {
        time = &j["time"];
        count = &j["count"];
    }
    // Both values are checked before either is read, and a count must be written as an integer of
    // 0 or more. The type test precedes get, which needs a number.
    if (!time || !time->is_number() || !count || !count->is_number_integer() || count->get<long long>() < 0)
        return ctx.Error("a burst is {\"time\": seconds, \"count\": n}");
    return FieldCodec<float>::Read(*time, out.time, ctx) && FieldCodec<int>::Read(*count, out.count, ctx);
}

}  // namespace engine
