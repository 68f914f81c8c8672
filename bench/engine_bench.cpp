// One whole frame of a busy scene: 10,000 behaviours that each move their object a little, 500 of
// them on objects with trigger colliders (boxes and circles) whose contacts start and end every
// frame. The last line compares the mean frame with the 1/60 s budget.
#include <benchmark/benchmark.h>

#include "support/MeanTimeReporter.h"

#include <cstdio>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Log.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr int kBehaviours = 10000;
constexpr int kColliders = 500;
constexpr int kColumns = 25;  // colliders stand on a 25 x 20 grid, one unit apart
constexpr double kFrame = 1.0 / 60;

long gContactEvents = 0;

// Walks back and forth along x between two limits.
class Walker : public Behaviour {
public:
    float speed = 1;
    float minX = 0, maxX = 1;

    void OnTriggerEnter2D(Collider2D&) override { ++gContactEvents; }
    void OnTriggerExit2D(Collider2D&) override { ++gContactEvents; }

protected:
    void Update() override {
        Transform* t = transform();
        Vector3 p = t->localPosition();
        p.x += speed * Time::deltaTime();
        if (p.x > maxX || p.x < minX) speed = -speed;
        t->SetLocalPosition(p);
    }
};

void BuildScene() {
    World::Reset();
    for (int i = 0; i < kBehaviours; ++i) {
        GameObject* g = GameObject::Create("o");
        auto* w = g->AddComponent<Walker>();
        float x, y;
        if (i < kColliders) {
            // Neighbours in a row, 0.8 wide and one unit apart, swing 0.3 each way at different
            // speeds, so gaps open and close all the time.
            x = static_cast<float>(i % kColumns);
            y = static_cast<float>(i / kColumns);
            w->speed = 0.6f + 0.4f * static_cast<float>(i % 7);
            w->minX = x - 0.3f;
            w->maxX = x + 0.3f;
            Collider2D* c;
            if (i % 2) {
                c = g->AddComponent<CircleCollider2D>();
                static_cast<CircleCollider2D*>(c)->SetRadius(0.4f);
            } else {
                c = g->AddComponent<BoxCollider2D>();
                static_cast<BoxCollider2D*>(c)->SetSize({0.8f, 0.8f});
            }
            c->SetIsTrigger(true);
        } else {
            // Far from the colliders.
            x = static_cast<float>(i % 100);
            y = 1000.0f + static_cast<float>(i / 100);
            w->speed = 0.5f;
            w->minX = x - 1;
            w->maxX = x + 1;
        }
        g->transform()->SetLocalPosition({x, y, 0});
    }
    FrameLoop::Step(kFrame);  // Start runs in the first frame; keep it out of the measurement
}

struct Measured {
    double secondsPerFrame = -1;
    double contactEventsPerFrame = 0;
    double contactsPerFrame = 0;
};
Measured gMeasured;

void BM_Frame(benchmark::State& state) {
    BuildScene();
    gContactEvents = 0;
    double contacts = 0;
    for (auto _ : state) {
        FrameLoop::Step(kFrame);
        contacts += static_cast<double>(Physics2D::contactCount());
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["contacts"] = contacts / n;
    state.counters["events"] = static_cast<double>(gContactEvents) / n;
    gMeasured.contactEventsPerFrame = static_cast<double>(gContactEvents) / n;
    gMeasured.contactsPerFrame = contacts / n;
    World::Reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Log::SetEcho(false);
    MeanTimeReporter reporter;
    if (!RunBenchmarks(argc, argv, reporter)) return 1;
    gMeasured.secondsPerFrame = reporter.Of("BM_Frame");
    if (gMeasured.secondsPerFrame < 0) {
        std::printf("no frame was measured\n");
        return 1;
    }
    std::printf("frame %.1f us, %.1f contacts and %.1f enters and exits per frame\n",
                gMeasured.secondsPerFrame * 1e6, gMeasured.contactsPerFrame, gMeasured.contactEventsPerFrame);
    std::printf("ratio frame_budget %.4f\n", gMeasured.secondsPerFrame / kFrame);
    std::fflush(stdout);
    return 0;
}
