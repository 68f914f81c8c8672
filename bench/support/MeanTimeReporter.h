#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include <map>
#include <string>
#include <vector>

// Keeps Google Benchmark's console output and records, by benchmark name, the mean wall time of
// one iteration of its final run in seconds, so a program can print ratios measured in one run.
class MeanTimeReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a piped or logged "ratio" line is plain text.
    MeanTimeReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    // Seconds per iteration, or -1 when the benchmark did not run.
    double Of(const std::string& name) const {
        auto it = seconds_.find(name);
        return it == seconds_.end() ? -1.0 : it->second;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred && r.iterations > 0)
                seconds_[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

private:
    std::map<std::string, double> seconds_;
};

// Runs the registered benchmarks through reporter; false, after Google Benchmark's message, when
// the command line holds arguments it does not know.
inline bool RunBenchmarks(int& argc, char** argv, MeanTimeReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return true;
}
