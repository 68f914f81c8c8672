// Instantiate against building the same tree by hand: what the authored path costs per copy.
#include <benchmark/benchmark.h>

#include "support/MeanTimeReporter.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/PrefabLoader.h"

using namespace engine;

namespace {

// Two benchmarks each create and destroy a batch of four-object trees per iteration, one by
// instantiating a prefab compiled from JSON, the other through direct engine calls. The JSON and
// BuildInCode must describe the same tree, because main divides one mean time by the other and the
// ratio is fair only while both do equal work. Destruction is inside both timed loops, so it
// counts in both means.
class BenchTile : public Behaviour {
public:
    int kind = 0;
    float height = 0;
    Vector3 offset;
    Ref<GameObject> top;
    static void Describe(TypeBuilder<BenchTile>& t) {
        t.Field("kind", &BenchTile::kind);
        t.Field("height", &BenchTile::height);
        t.Field("offset", &BenchTile::offset);
        // The JSON gives this reference as the text "Top", a child's name, while BuildInCode
        // assigns the object itself.
        t.Field("top", &BenchTile::top);
    }
};
REGISTER_COMPONENT(BenchTile, "Bench.Tile")

// A tile with a few parts, like the stage's floor pieces and targets.
constexpr const char* kTile = R"({
  "name": "Tile", "transform": {"position": [3, 4]},
  "components": [{"type": "Bench.Tile", "kind": 2, "height": 0.5, "offset": [0, 0.5], "top": "Top"}],
  "children": [
    {"name": "Base", "components": [{"type": "Bench.Tile", "kind": 1}]},
    {"name": "Top", "transform": {"position": [0, 0.5]}, "components": [{"type": "Bench.Tile", "kind": 3}]},
    {"name": "Shadow", "active": false}
  ]})";

// Mean times are per batch, not per tree: 250 us an iteration would be 2.5 us a copy.
constexpr int kBatch = 100;

std::unique_ptr<Prefab> MakePrefab() {
    std::string error;
    auto file = PrefabLoader::Compile("Bench/Tile.prefab.json", "Bench/Tile", kTile, false, error);
    if (!file) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::abort();
    }
    // The prefab takes over the compiled file, and the caller must keep the prefab alive while it
    // makes copies.
    return std::make_unique<Prefab>(std::move(file));
}

GameObject* BuildInCode() {
    GameObject* root = GameObject::Create("Tile");
    root->transform()->SetLocalPosition({3, 4, 0});
    auto* tile = root->AddComponent<BenchTile>();
    tile->kind = 2;
    tile->height = 0.5f;
    tile->offset = {0, 0.5f, 0};
    GameObject::Create("Base", root)->AddComponent<BenchTile>()->kind = 1;
    GameObject* top = GameObject::Create("Top", root);
    top->transform()->SetLocalPosition({0, 0.5f, 0});
    top->AddComponent<BenchTile>()->kind = 3;
    GameObject::Create("Shadow", root)->SetActive(false);
    // Set last, because Top is created after the root's component.
    tile->top = top;
    return root;
}

void BM_Instantiate(benchmark::State& state) {
    World::Reset();
    // Compiled before the loop, so parsing stays out of the measured time.
    auto prefab = MakePrefab();
    GameObject* made[kBatch];
    for (auto _ : state) {
        for (auto& m : made) m = Instantiate(prefab.get());
        benchmark::DoNotOptimize(made);
        for (auto* m : made) Destroy(m);
        // No frame is stepped here, so pending destructions are processed by hand before the next
        // batch.
        World::ProcessDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    World::Reset();
}
BENCHMARK(BM_Instantiate);

void BM_BuildInCode(benchmark::State& state) {
    World::Reset();
    GameObject* made[kBatch];
    for (auto _ : state) {
        for (auto& m : made) m = BuildInCode();
        benchmark::DoNotOptimize(made);
        for (auto* m : made) Destroy(m);
        World::ProcessDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    World::Reset();
}
BENCHMARK(BM_BuildInCode);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MeanTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double made = reporter.Of("BM_Instantiate"), code = reporter.Of("BM_BuildInCode");
    // A benchmark left out by a command-line filter gives -1, and then no ratio is printed.
    if (made > 0 && code > 0) std::printf("ratio instantiate_vs_code %.3f\n", made / code);
    benchmark::Shutdown();
    return 0;
}
