/*
 * Runs particle systems frame by frame and compares counts, motion and colours with values worked
 * out by hand. Make fills a system from JSON through the registered field readers while its object
 * is inactive, then activates it, so playback starts with the final settings. Frames then advances
 * the loop in steps of an eighth of a second. Particles do not age or move in the frame that emits
 * them, and the expected counts rely on this.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

class Particles : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }

    // A system on a new object, its fields read as a prefab would, shown once they are all set.
    static ParticleSystem* Make(const char* fields) {
        GameObject* g = GameObject::Create("Effect");
        // Must come before AddComponent: an active object could start the system with its default
        // fields before the JSON is applied.
        g->SetActive(false);
        auto* p = g->AddComponent<ParticleSystem>();
        const ComponentType* type = ComponentRegistry::Get().Find("ParticleSystem");
        ReadContext ctx("effect.prefab.json");
        Json j = Json::parse(fields);
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldDesc* f = type->FindField(it.key());
            EXPECT_NE(f, nullptr) << it.key();
            // EXPECT_NE does not leave the function, so the null pointer has to be kept from the
            // call below.
            if (f) {
                EXPECT_TRUE(f->read(*p, *it, ctx)) << ctx.error();
            }
        }
        g->SetActive(true);
        return p;
    }
    // 0.125 is exact in binary, so adding it up brings no rounding error and bursts and expiries
    // fall on exact frames.
    static void Frames(int n) { FrameLoop::StepFrames(n, 0.125); }
};

// With eight frames to the second, the burst at 0 appears in frame 1 and the burst at 0.5 in frame
// 4. A life of one second is eight steps after the emitting frame, so the first five are gone in
// frame 9 and the other three in frame 12. The cycle itself runs to frame 16.
TEST_F(Particles, BurstsThenLifetimeExpiry) {
    ParticleSystem* p = Make(R"({ "duration": 2, "looping": false, "rateOverTime": 0, "startLifetime": 1,
                                  "bursts": [[0, 5], {"time": 0.5, "count": 3}] })");
    EXPECT_TRUE(p->isPlaying());
    Frames(1);
    EXPECT_EQ(p->particleCount(), 5u);
    Frames(1);
    EXPECT_FLOAT_EQ(p->particles()[0].remainingLifetime, 0.875f);
    Frames(2);  // 0.5 s
    EXPECT_EQ(p->particleCount(), 8u);
    Frames(5);  // the first burst is a second old
    EXPECT_EQ(p->particleCount(), 3u);
    Frames(3);
    EXPECT_EQ(p->particleCount(), 0u);
    EXPECT_TRUE(p->isPlaying()) << "the cycle still runs";
    EXPECT_TRUE(p->isAlive());
    Frames(4);  // 2 s: the cycle ends
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isAlive());
    Frames(20);
    EXPECT_EQ(p->particleCount(), 0u) << "bursts do not come back without looping";

    // Playing a finished system starts its cycle over, so the burst at time 0 fires again while
    // the one at 0.5 is still to come.
    p->Play();
    Frames(1);
    EXPECT_EQ(p->particleCount(), 5u);
}

TEST_F(Particles, LoopingCyclesRepeatTheirBursts) {
    ParticleSystem* p =
        Make(R"({ "duration": 0.5, "rateOverTime": 0, "startLifetime": 10, "bursts": [[0, 2]] })");
    Frames(8);  // cycles start at 0, 0.5 and 1.0
    EXPECT_EQ(p->particleCount(), 6u);
    // A single step may span several cycles and must fire the bursts of each: two starts times two
    // particles takes 6 to 10. The time is counted within the cycle, 2.25 less four cycles of 0.5.
    FrameLoop::Step(1.25);  // 1.0 -> 2.25 crosses the starts at 1.5 and 2.0
    EXPECT_EQ(p->particleCount(), 10u);
    EXPECT_FLOAT_EQ(p->time(), 0.25f);
}

// A rate of 45 over 60 frames is 0.75 of a particle per frame, so the fraction must carry over to
// the next one. The cap holds 45 at 20, a cycle of half a second gives 10 * 0.5 = 5, and with a
// life of 0.45 s only the last five of ten are still alive at the end.
TEST_F(Particles, RateOverASecondOfFrames) {
    struct Case {
        const char* fields;
        size_t count;
    } cases[] = {
        {R"({ "rateOverTime": 10 })", 10},
        {R"({ "rateOverTime": 45 })", 45},
        {R"({ "rateOverTime": 45, "maxParticles": 20 })", 20},
        {R"({ "rateOverTime": 10, "duration": 0.5, "looping": false })", 5},
        {R"({ "rateOverTime": 10, "startLifetime": 0.45 })", 5},
    };
    for (auto& c : cases) {
        // Clears the previous case's system, so that one system runs at a time.
        World::Reset();
        ParticleSystem* p = Make(c.fields);
        FrameLoop::StepFrames(60);
        EXPECT_EQ(p->particleCount(), c.count) << c.fields;
    }
    World::Reset();
    ParticleSystem* paused = Make(R"({ "rateOverTime": 10 })");
    Time::SetTimeScale(0);
    FrameLoop::StepFrames(60);
    EXPECT_EQ(paused->particleCount(), 0u) << "runs on scaled time";
}

// A rate of 8 gives one particle per frame, so four frames make 4 + 1 from the burst. Two of
// these, the burst's and the first by rate, share frame 1 and so expire together in frame 9.
TEST_F(Particles, StopLetsParticlesFinishClearRemovesThem) {
    ParticleSystem* p = Make(R"({ "rateOverTime": 8, "startLifetime": 1, "bursts": [[0, 1]] })");
    Frames(4);
    ASSERT_EQ(p->particleCount(), 5u);
    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isAlive());
    Frames(5);
    EXPECT_EQ(p->particleCount(), 3u) << "no new ones, the first two aged out";
    Frames(3);
    EXPECT_EQ(p->particleCount(), 0u);
    EXPECT_FALSE(p->isAlive());

    p->Play();
    Frames(4);
    ASSERT_EQ(p->particleCount(), 5u) << "Play starts the cycle again, burst included";
    p->Play();  // already emitting: nothing changes
    // Starting over would have put the time back to 0.
    EXPECT_FLOAT_EQ(p->time(), 0.5f);
    p->Clear();
    EXPECT_EQ(p->particleCount(), 0u);
    EXPECT_TRUE(p->isPlaying());
    Frames(1);
    // The one particle comes from the rate; Clear does not rewind the cycle, so the burst at 0 is
    // not repeated.
    EXPECT_EQ(p->particleCount(), 1u) << "emission goes on after Clear";

    // Deactivating the object drops its particles at once and stops playback, unlike Stop, which
    // lets them live out.
    p->gameObject()->SetActive(false);
    EXPECT_EQ(p->particleCount(), 0u);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(Particles, MotionSizeAndColourOverLife) {
    ParticleSystem* p = Make(R"({ "rateOverTime": 0, "bursts": [[0, 1]], "startLifetime": 1, "startSpeed": 2,
                                  "direction": [1, 0], "gravity": 4, "startSize": 2,
                                  "sizeOverLifetime": [[0, 1, 2, 2], [1, 3, 2, 2]],
                                  "startColor": [1, 0.5, 1, 1], "colorOverLifetime": ["#ffffff", [1, 1, 1, 0]] })");
    p->transform()->SetPosition({10, 0, 0});
    Frames(1);
    ASSERT_EQ(p->particleCount(), 1u);
    EXPECT_EQ(p->particles()[0].size, 2);
    EXPECT_EQ(p->particles()[0].color, (Color{1, 0.5f, 1, 1}));
    Frames(4);  // half its life
    const Particle& q = p->particles()[0];
    EXPECT_FLOAT_EQ(q.size, 4);
    EXPECT_FLOAT_EQ(q.color.a, 0.5f);
    EXPECT_FLOAT_EQ(q.color.g, 0.5f);
    EXPECT_FLOAT_EQ(q.position.x, 1);
    // Gravity adds 4 * 0.125 = 0.5 downward speed per step, so the four moves use 0.5, 1, 1.5 and
    // 2: their sum 5 times 0.125 is 0.625.
    EXPECT_FLOAT_EQ(q.position.y, -0.625f);  // each step's pull lands before its move
    EXPECT_FLOAT_EQ(p->WorldPosition(q).x, 11) << "local space follows the object";
    Rect b = p->worldBounds();
    // A particle of size 4 centred on x = 11 reaches from 9 to 13.
    EXPECT_FLOAT_EQ(b.x, 9);
    EXPECT_FLOAT_EQ(b.width, 4);
}

TEST_F(Particles, SpreadAndWorldSpaceAndSeededReplay) {
    auto emit = [](const char* fields) {
        // Random is shared state, so it is seeded anew before each system; otherwise the second
        // would carry on the first one's sequence.
        Random::InitState(7);
        ParticleSystem* p = Make(fields);
        // Has to precede Emit, because world-space particles take the object's position at the
        // moment they are emitted.
        p->transform()->SetPosition({3, 0, 0});
        p->Emit(50);
        return p;
    };
    const char* fields =
        R"({ "playOnAwake": false, "spread": 90, "startSpeed": [1, 2], "worldSpace": true })";
    ParticleSystem* a = emit(fields);
    ParticleSystem* b = emit(fields);
    float lowest = 180, highest = 0;
    for (size_t i = 0; i < 50; ++i) {
        const Particle& p = a->particles()[i];
        float angle = std::atan2(p.velocity.y, p.velocity.x) * 180 / std::numbers::pi_v<float>;
        float speed = p.velocity.Magnitude();
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
        EXPECT_GE(speed, 1 - 1e-5f);
        EXPECT_LE(speed, 2 + 1e-5f);
        EXPECT_EQ(p.velocity, b->particles()[i].velocity) << "same seed, same particles";
    }
    // The default direction is straight up, 90 degrees, and a spread of 90 reaches 45 to either
    // side: 45 to 135. The two checks after these make sure that the fan is really filled and not
    // bunched around the middle.
    EXPECT_GE(lowest, 45 - 1e-3f);
    EXPECT_LE(highest, 135 + 1e-3f);
    EXPECT_LT(lowest, 60);
    EXPECT_GT(highest, 120);

    a->transform()->SetPosition({-5, 0, 0});
    EXPECT_EQ(a->WorldPosition(a->particles()[0]).x, 3)
        << "world-space particles stay where they were emitted";
    // Emit adds particles by hand without starting playback.
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(Particles, BadAuthoredValuesAreErrorsOfTheFile) {
    const ComponentType* type = ComponentRegistry::Get().Find("ParticleSystem");
    ASSERT_NE(type, nullptr);
    struct Case {
        const char* field;
        const char* json;
        const char* error;
    } cases[] = {
        {"startSpeed", R"([1, 2, 3])", "e.prefab.json: /: expected a number or [min, max]"},
        {"bursts", R"([[0, -1]])", "e.prefab.json: /0: a burst is {\"time\": seconds, \"count\": n}"},
        {"colorOverLifetime", R"(["#ffffff"])", "e.prefab.json: /: expected two colours, [from, to]"},
        {"sizeOverLifetime", R"("wobble")", "e.prefab.json: /: unknown curve preset 'wobble'"},
    };
    for (auto& c : cases) {
        // A detached object is enough here, since the field readers need a component but no
        // running world.
        auto holder = GameObject::CreateDetached("e");
        auto* p = holder->AddComponent<ParticleSystem>();
        ReadContext ctx("e.prefab.json");
        EXPECT_FALSE(type->FindField(c.field)->read(*p, Json::parse(c.json), ctx)) << c.field;
        EXPECT_EQ(ctx.error(), c.error);
    }
}

}  // namespace
