/*
 * Holds integer settings in one process-wide map, filled from the JSON file by the first read or
 * change and written back by Save. Loaded() is the gate for reads and changes: it loads the file
 * once and then returns the same state. Changes mark that state dirty only when they alter
 * something, and Save clears the mark after a successful write. A world reset discards the state,
 * unsaved changes included, so the next access reads the file again.
 */
#include "engine/platform/Prefs.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SafeFile.h"

namespace engine {

namespace {

struct State {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, int> values;
};

State& S() {
    static State s;
    return s;
}

[[maybe_unused]] const bool kResetHooked = [] {
    World::AddResetHook([] { S() = State{}; });
    return true;
}();

// Fills values from text; false when the text is not an object of 32-bit integers.
bool Parse(const std::string& text, std::map<std::string, int>& values) {
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // rejects.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    for (auto& [key, v] : j.items()) {
        if (!v.is_number_integer()) return false;
        long long n = v.get<long long>();
        if (n < INT_MIN || n > INT_MAX) return false;
        values[key] = static_cast<int>(n);
    }
    return true;
}

State& Loaded() {
    auto& s = S();
    if (s.loaded) return s;
    // Set before reading, so a missing or corrupt file is not tried again on each access.
    s.loaded = true;
    const std::string path = Prefs::filePath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return s;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in || !Parse(text.str(), s.values)) {
        // Keep the bad file for inspection; the next save must not overwrite it.
        s.values.clear();
        std::string aside = SafeFile::MoveAside(path);
        if (!aside.empty()) Log::Error("Prefs file is corrupt, moved aside to " + aside);
    }
    return s;
}

}  // namespace

std::string Prefs::filePath() {
    return (std::filesystem::path(Platform::dataPath()) / "prefs.json").string();
}

bool Prefs::HasKey(const std::string& key) {
    return Loaded().values.count(key) > 0;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    auto& v = Loaded().values;
    auto it = v.find(key);
    return it == v.end() ? defaultValue : it->second;
}

void Prefs::SetInt(const std::string& key, int value) {
    auto& s = Loaded();
    // A new key counts as a change even when its value is 0, because HasKey now answers
    // differently.
    auto [it, added] = s.values.try_emplace(key, value);
    if (!added && it->second == value) return;
    it->second = value;
    s.dirty = true;
}

void Prefs::DeleteKey(const std::string& key) {
    auto& s = Loaded();
    if (s.values.erase(key)) s.dirty = true;
}

void Prefs::DeleteAll() {
    auto& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
}

bool Prefs::Save() {
    // Uses S() because dirty is only set after a load; with nothing changed there is no reason to
    // read the file.
    auto& s = S();
    if (!s.dirty) return true;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : s.values) j[k] = v;
    if (!SafeFile::WriteAtomically(filePath(), j.dump(2) + "\n")) return false;
    s.dirty = false;
    return true;
}

}  // namespace engine
