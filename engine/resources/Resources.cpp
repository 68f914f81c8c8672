/*
 * Finds, loads and caches assets by type and path below one root folder. Load looks in the cache,
 * then calls the loader registered for the type and keeps what it returns; LoadAll lists a folder
 * and sends each name through Load. The cache owns the assets and callers get plain pointers,
 * which hold until the entry is replaced or UnloadAll runs. Loaders have to be registered before
 * their type is asked for.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader load;
};

struct State {
    std::string root = PURRADE_RESOURCES_DIR;
    std::map<std::type_index, LoaderEntry> loaders;
    // Keyed by type as well as path, so one path can hold assets of several types.
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> cache;
    std::set<std::pair<std::type_index, std::string>> missing;  // reported once
};

State& S() {
    // Never destroyed: objects torn down at exit still reach it.
    static State& s = *new State;
    return s;
}

// The part after '#' wins over the file name: "UI/Atlas#Cat" gives "Cat", and "UI/Atlas" gives
// "Atlas".
std::string LastPart(const std::string& path) {
    size_t hash = path.rfind('#');
    size_t slash = path.rfind('/');
    size_t from = hash != std::string::npos ? hash + 1 : (slash == std::string::npos ? 0 : slash + 1);
    return path.substr(from);
}

// The longest of the extensions that file ends with, or null.
const std::string* LongestExtension(const std::string& file, const std::vector<std::string>& extensions) {
    const std::string* best = nullptr;
    for (const auto& ext : extensions)
        if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0 &&
            (!best || ext.size() > best->size()))
            best = &ext;
    return best;
}

}  // namespace

void Resources::RegisterLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    S().loaders[type] = {std::move(extensions), std::move(loader)};
}

const std::string& Resources::root() {
    return S().root;
}

void Resources::SetRoot(std::string folder) {
    // Cached assets came from the old folder, so they are dropped, and pointers to them become
    // invalid.
    UnloadAll();
    S().root = std::move(folder);
}

std::string Resources::InstalledRoot(const std::string& relative) {
    std::error_code ec;
    // The link leads to the running program on Linux. Where it cannot be read, or the folder does
    // not exist, the result is empty.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || relative.empty()) return "";
    const fs::path folder = program.parent_path() / relative;
    if (!fs::is_directory(folder, ec)) return "";
    const fs::path canonical = fs::canonical(folder, ec);
    return ec ? "" : canonical.string();
}

std::string Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) {
    // Resource paths name files inside the folder only.
    if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return {};
    std::string base = path.substr(0, path.find('#'));
    // The order of the extensions decides when several files match: the first that exists is
    // taken.
    for (const auto& ext : extensions) {
        fs::path p = fs::path(S().root) / (base + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

std::string Resources::ReadFile(const std::string& file, bool* ok) {
    std::ifstream in(file, std::ios::binary);
    // An empty file and one that cannot be opened both return an empty string; only ok tells them
    // apart.
    if (ok) *ok = static_cast<bool>(in);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

Asset* Resources::Load(std::type_index type, const std::string& path, bool reportMissing) {
    auto& s = S();
    auto key = std::make_pair(type, path);
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second.get();
    auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        Log::Error("Resources: no loader for the type asked for \"" + path + "\"");
        return nullptr;
    }
    std::unique_ptr<Asset> asset = loader->second.load(path);
    // Failures are not cached, so the next call runs the loader again; only the message is held
    // back. When the file does exist, the loader refused its content and "not found" would be
    // misleading.
    if (!asset) {
        if (reportMissing && !s.missing.count(key)) {
            s.missing.insert(key);
            if (FindFile(path, loader->second.extensions).empty())
                Log::Error("Resource not found: \"" + path + "\"");
        }
        return nullptr;
    }
    // A loader may have set the identity already, and then it is kept.
    if (asset->path().empty()) asset->SetIdentity(path, LastPart(path));
    Asset* raw = asset.get();
    // Stored only after the loader returns, so a request for the same asset during its load
    // reaches the loader again. That is why PrefabLoader keeps its own list of prefabs being
    // loaded.
    s.cache[key] = std::move(asset);
    return raw;
}

std::vector<Asset*> Resources::LoadAll(std::type_index type, const std::string& folder) {
    std::vector<Asset*> out;
    auto loader = S().loaders.find(type);
    if (loader == S().loaders.end()) return out;
    fs::path dir = fs::path(S().root) / folder;
    std::error_code ec;
    if (folder.find("..") != std::string::npos || !fs::is_directory(dir, ec)) return out;
    // The set gives a sorted order that does not depend on the file system, and lists a name once
    // even if it exists with two extensions.
    std::set<std::string> names;
    for (auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_regular_file()) continue;
        std::string file = e.path().filename().string();
        const std::string* ext = LongestExtension(file, loader->second.extensions);
        // A file belongs to the type with the most specific extension: "Cat.prefab.json" is a
        // prefab, not a text asset named "Cat.prefab".
        if (!ext) continue;
        bool claimed = false;
        for (auto& [other, entry] : S().loaders)
            if (other != type)
                if (const std::string* o = LongestExtension(file, entry.extensions);
                    o && o->size() > ext->size())
                    claimed = true;
        if (!claimed) names.insert(file.substr(0, file.size() - ext->size()));
    }
    // Adds the slash if needed, so "Cats" and "Cats/" give the same cache keys as loading
    // "Cats/Tom" directly.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const auto& n : names)
        if (Asset* a = Load(type, prefix + n, true)) out.push_back(a);
    return out;
}

bool Resources::Exists(std::type_index type, const std::string& path) {
    auto& s = S();
    if (s.cache.count({type, path})) return true;
    auto loader = s.loaders.find(type);
    return loader != s.loaders.end() && !FindFile(path, loader->second.extensions).empty();
}

Asset* Resources::Add(std::type_index type, const std::string& path, std::unique_ptr<Asset> asset) {
    asset->SetIdentity(path, LastPart(path));
    Asset* raw = asset.get();
    // Replaces and destroys an asset already held under the same type and path.
    S().cache[{type, path}] = std::move(asset);
    return raw;
}

void Resources::UnloadAll() {
    S().cache.clear();
    // Forgetting the reported paths lets a resource that is still missing be logged again.
    S().missing.clear();
}

}  // namespace engine
