#include "engine/platform/RunReport.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/SafeFile.h"

namespace engine {

namespace {

struct State {
    nlohmann::json values = nlohmann::json::object();
    std::vector<std::function<void()>> collectors;
};

State& S() {
    static State s;
    return s;
}

[[maybe_unused]] const bool kResetHooked = [] {
    World::AddResetHook([] { S() = State{}; });
    return true;
}();

}  // namespace

void RunReport::Set(const std::string& key, nlohmann::json value) {
    S().values[key] = std::move(value);
}

void RunReport::AddCollector(std::function<void()> collect) {
    S().collectors.push_back(std::move(collect));
}

nlohmann::json RunReport::Collect() {
    // A collector may add collectors; run those too, once.
    for (size_t i = 0; i < S().collectors.size(); ++i) {
        auto fn = S().collectors[i];
        fn();
    }
    return S().values;
}

bool RunReport::Write(const std::string& path) {
    // A report usually goes to a fresh folder of a test or CI run.
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return SafeFile::WriteAtomically(path, Collect().dump(2) + "\n");
}

}  // namespace engine
