/*
 * Holds the ordered sorting layer names in one process-wide state and answers lookups by position.
 * Lookups go through names(), which loads the settings file while the loaded flag is down;
 * SetLayers fills the list directly and raises the flag. Both bump the revision that renderers
 * compare with their cached one.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/ReadContext.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

struct State {
    bool loaded = false;
    std::vector<std::string> names;
    // Starts above the 0 a new Renderer holds, so its first index query does a real lookup.
    uint32_t revision = 1;
    std::set<std::string, std::less<>> reported;
};

State& S() {
    // Never destroyed: renderers torn down at exit still ask for indexes.
    static State& s = *new State;
    return s;
}

// Keeps the first of each repeated name and the order of the rest: Floor, Default, Floor becomes
// Floor, Default, while Floor, Props becomes Default, Floor, Props.
void Normalise(std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (auto& n : names)
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
    if (std::find(out.begin(), out.end(), "Default") == out.end()) out.insert(out.begin(), "Default");
    names = std::move(out);
}

void Load() {
    auto& s = S();
    // Raised before the read, so a missing or malformed file is not tried again at each lookup.
    s.loaded = true;
    ++s.revision;
    s.names.clear();
    std::string file = Resources::FindFile("ProjectSettings/SortingLayers", {".json"});
    bool ok = false;
    std::string text = file.empty() ? std::string() : Resources::ReadFile(file, &ok);
    if (ok && !SortingLayers::Parse(text, file, s.names)) s.names.clear();
    Normalise(s.names);
}

const bool kRegistered = [] {
    World::AddResetHook([] {
        // The old names and revision stay in place until the next lookup; Load then bumps the
        // revision, which makes cached indexes stale.
        S().loaded = false;
        S().reported.clear();
    });
    return true;
}();

}  // namespace

const std::vector<std::string>& SortingLayers::names() {
    if (!S().loaded) Load();
    return S().names;
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& n = names();
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}

void SortingLayers::SetLayers(std::vector<std::string> names) {
    auto& s = S();
    Normalise(names);
    s.names = std::move(names);
    s.loaded = true;
    ++s.revision;
}

bool SortingLayers::Parse(const std::string& text, const std::string& file, std::vector<std::string>& out) {
    ReadContext ctx(file);
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    std::vector<std::string> names;
    if (j.is_discarded()) {
        ctx.Error("not valid JSON");
    } else if (!j.is_object() || !j.contains("layers")) {
        ctx.Error("expected {\"layers\": [...]}");
    } else {
        ReadContext::Scope layers(ctx, "layers");
        const auto& list = j["layers"];
        if (!list.is_array()) ctx.Error("expected a list of layer names");
        // The failed() test skips the loop when the value is not a list and ends it at the first
        // bad entry, so one error is logged per file.
        for (size_t i = 0; !ctx.failed() && i < list.size(); ++i) {
            ReadContext::Scope item(ctx, i);
            if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty())
                ctx.Error("expected a layer name");
            else if (std::find(names.begin(), names.end(), list[i].get<std::string>()) != names.end())
                ctx.Error("layer named twice");
            else
                names.push_back(list[i].get<std::string>());
        }
    }
    if (ctx.failed()) {
        Log::Error(ctx.error());
        return false;
    }
    // Written only on success; after a failure the caller's list is as it was.
    out = std::move(names);
    return true;
}

uint32_t SortingLayers::revision() {
    names();  // a first load counts as a change
    return S().revision;
}

bool SortingLayers::ReportUnknown(std::string_view name) {
    auto& s = S();
    // The set's transparent comparator lets a string_view be looked up without building a string.
    if (s.reported.count(name)) return false;
    s.reported.emplace(name);
    Log::Error("Unknown sorting layer \"" + std::string(name) + "\"");
    return true;
}

}  // namespace engine
