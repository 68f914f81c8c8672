// Loading every shipped table text into its table class, against parsing the same bytes with
// nlohmann-json alone. Last line: "ratio table_load_vs_parse <value>".
#include <benchmark/benchmark.h>

#include "support/MeanTimeReporter.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/GameData/DataClass/DataTableList.h"

namespace {

// Times two ways of consuming the same JSON texts and prints how they compare. The texts are read
// once into a shared list, so neither benchmark touches the disk in its timed loop. Each iteration
// covers the whole list, and main fetches the two means by the names given at registration.
struct Table {
    const DataTableList::Entry* entry;
    std::string text;
};

// The lambda runs on the first call only. It keeps pointers to the entries, so the elements of
// DataTableList::All() have to outlive the list.
std::vector<Table>& Tables() {
    static std::vector<Table> tables = [] {
        std::vector<Table> out;
        for (const auto& e : DataTableList::All()) {
            std::string file =
                engine::Resources::FindFile("GameData/Data/" + std::string(e.className), {".json"});
            bool ok = false;
            // ok stays false both when no file was found and when reading fails, so either one
            // ends the program.
            std::string text = file.empty() ? std::string() : engine::Resources::ReadFile(file, &ok);
            if (!ok) {
                std::fprintf(stderr, "missing table text %s (build the tables first)\n",
                             std::string(e.className).c_str());
                std::exit(1);
            }
            out.push_back({&e, std::move(text)});
        }
        return out;
    }();
    return tables;
}

void LoadTables(benchmark::State& state) {
    auto& tables = Tables();
    for (auto _ : state) {
        for (const Table& t : tables) {
            auto rows = t.entry->load(t.text, nullptr);
            benchmark::DoNotOptimize(rows);
        }
    }
}
BENCHMARK(LoadTables)->Name("table_load");

void ParseTables(benchmark::State& state) {
    auto& tables = Tables();
    for (auto _ : state) {
        for (const Table& t : tables) {
            // The document is destroyed inside the loop, so freeing it counts too, as it does for
            // the rows in LoadTables.
            nlohmann::json j = nlohmann::json::parse(t.text);
            benchmark::DoNotOptimize(j);
        }
    }
}
BENCHMARK(ParseTables)->Name("json_parse");

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // A missing text stops the program here, before anything is measured.
    Tables();
    MeanTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double load = reporter.Of("table_load"), parse = reporter.Of("json_parse");
    if (load < 0 || parse < 0) {
        std::printf("nothing was measured\n");
        return 1;
    }
    size_t bytes = 0;
    for (const Table& t : Tables()) bytes += t.text.size();
    std::printf("twenty tables, %zu bytes: load %.1f us, parse %.1f us\n", bytes, load * 1e6, parse * 1e6);
    // A ratio of 1.5 means loading takes half as long again as parsing alone.
    std::printf("ratio table_load_vs_parse %.3f\n", load / parse);
    return 0;
}
