/*
 * Keeps the loaded scenes and carries out loads and unloads. Requests go into a queue whose
 * entries share their state with the caller's AsyncOperation; ProcessLoads works through it, while
 * LoadSceneNow skips it, and both load through Activate. Activate creates the scene, marks it as
 * the one being built so new objects land there, runs the builder or file loader, then wakes the
 * roots and tells the subscribers. Objects passed to DontDestroyOnLoad move to a separate scene
 * outside the list, which is why single loads leave them alone.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr const char* kSurvivorsScene = "DontDestroyOnLoad";

struct State {
    std::map<std::string, SceneManager::Builder> builders;
    std::function<bool(const std::string&, Scene&)> fileLoader;
    std::function<bool(const std::string&)> fileExists;
    std::vector<std::unique_ptr<Scene>> scenes;  // load order
    std::unique_ptr<Scene> survivors;
    Scene* active = nullptr;
    Scene* building = nullptr;
    std::vector<std::shared_ptr<AsyncOperation::State>> queue;
    std::vector<std::pair<int, SceneManager::SceneLoaded>> loaded;
    int nextCallbackId = 1;
    bool resetHooked = false;
};

State& S() {
    // Never destroyed: objects torn down at exit still reach it.
    static State& s = *new State;
    if (!s.resetHooked) {
        s.resetHooked = true;
        World::AddResetHook([] {
            // The file loader and the callback counter are left alone: the loader is installed
            // once at start-up, and ids handed out before a reset are not used again.
            State& st = S();
            st.queue.clear();
            st.loaded.clear();
            st.active = nullptr;
            st.building = nullptr;
            // Newest first, so surviving managers go last, as at shutdown.
            while (!st.scenes.empty()) st.scenes.pop_back();
            st.survivors.reset();
            st.builders.clear();
        });
    }
    return s;
}

std::shared_ptr<AsyncOperation::State> Enqueue(const std::string& name, LoadSceneMode mode, bool unload) {
    auto op = std::make_shared<AsyncOperation::State>();
    op->sceneName = name;
    op->mode = mode;
    op->unload = unload;
    S().queue.push_back(op);
    return op;
}

}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}

void SceneManager::SetSceneFileLoader(std::function<bool(const std::string&, Scene&)> loader,
                                      std::function<bool(const std::string&)> exists) {
    S().fileLoader = std::move(loader);
    S().fileExists = std::move(exists);
}

bool SceneManager::CanLoad(const std::string& name) {
    auto& s = S();
    return s.builders.count(name) || (s.fileExists && s.fileExists(name));
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Enqueue(name, mode, false);
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode,
                                            bool allowActivation) {
    auto op = Enqueue(name, mode, false);
    op->allowSceneActivation = allowActivation;
    return AsyncOperation(op);
}

AsyncOperation SceneManager::UnloadSceneAsync(const std::string& name) {
    return AsyncOperation(Enqueue(name, LoadSceneMode::Additive, true));
}

bool SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    AsyncOperation::State op;
    op.sceneName = name;
    op.mode = mode;
    return Activate(op);
}

void SceneManager::ProcessLoads() {
    auto& s = S();
    // In order; a load held before activation holds back everything behind it.
    while (!s.queue.empty()) {
        auto op = s.queue.front();
        if (op->unload) {
            op->failed = !Unload(op->sceneName);
            op->progress = 1;
            op->isDone = true;
            s.queue.erase(s.queue.begin());
            continue;
        }
        if (!op->prepared) {
            op->prepared = true;
            if (!CanLoad(op->sceneName)) {
                Log::Error("Scene '" + op->sceneName + "' cannot be loaded: no scene of that name");
                op->failed = true;
                s.queue.erase(s.queue.begin());
                continue;
            }
            op->progress = 0.9f;
        }
        // With a held load of A ahead of an unload of B, B stays loaded until A is released.
        if (!op->allowSceneActivation) break;
        // Removed before activation; loads that the new scene requests line up behind the rest and
        // can still run in this pass.
        s.queue.erase(s.queue.begin());
        Activate(*op);
    }
}

bool SceneManager::Activate(AsyncOperation::State& op) {
    auto& s = S();
    // Asked again because LoadSceneNow comes here directly and a held load may have waited many
    // frames. It comes before the teardown, so an unknown name leaves the current scenes in place.
    if (!CanLoad(op.sceneName)) {
        Log::Error("Scene '" + op.sceneName + "' cannot be loaded: no scene of that name");
        op.failed = true;
        return false;
    }
    if (op.mode == LoadSceneMode::Single) {
        s.active = nullptr;
        while (!s.scenes.empty()) {
            std::unique_ptr<Scene> old = std::move(s.scenes.back());
            s.scenes.pop_back();
            old.reset();
        }
    }
    s.scenes.push_back(std::make_unique<Scene>(op.sceneName));
    Scene* scene = s.scenes.back().get();
    // An additive load becomes active only when no other scene is.
    if (op.mode == LoadSceneMode::Single || !s.active) s.active = scene;

    // Saved because a builder may itself load a scene with LoadSceneNow; afterwards new objects go
    // to the outer scene again.
    Scene* outer = s.building;
    s.building = scene;
    bool ok;
    // A builder wins over a file of the same name. Without one, CanLoad has passed through
    // fileExists, which is installed together with fileLoader.
    auto b = s.builders.find(op.sceneName);
    if (b != s.builders.end())
        ok = b->second(*scene);
    else
        ok = s.fileLoader(op.sceneName, *scene);
    s.building = outer;
    if (!ok) Log::Error("Scene '" + op.sceneName + "' failed to build");

    // From here on objects may be active, even after a failed build, which leaves the scene in the
    // list with whatever was added.
    scene->loaded_ = true;
    // Waking an object may add roots to this scene, so the size is read anew and no iterator is
    // held.
    for (size_t i = 0; i < scene->roots_.size(); ++i) World::RefreshActive(scene->roots_[i].get());
    op.progress = 1;
    op.isDone = true;
    op.failed = !ok;
    // This round uses the copy: a callback removed by an earlier one still runs, and one added now
    // waits for the next load.
    auto callbacks = s.loaded;  // a callback may subscribe or unsubscribe
    for (auto& [id, cb] : callbacks) cb(*scene, op.mode);
    return ok;
}

bool SceneManager::Unload(const std::string& name) {
    auto& s = S();
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [&](auto& p) { return p->name() == name; });
    if (it == s.scenes.end()) {
        Log::Error("Scene '" + name + "' cannot be unloaded: it is not loaded");
        return false;
    }
    // Taken out of the list before destruction, and active is moved off it too: with A, B, C
    // loaded and B active, unloading B makes A active.
    std::unique_ptr<Scene> gone = std::move(*it);
    s.scenes.erase(it);
    if (s.active == gone.get()) s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    gone.reset();
    return true;
}

Scene* SceneManager::GetActiveScene() {
    return S().active;
}

std::string SceneManager::activeSceneName() {
    Scene* a = S().active;
    return a ? a->name() : std::string();
}

// The pointer is compared, not followed, so null or an unlisted scene gives false, as does the
// scene of surviving objects.
bool SceneManager::SetActiveScene(Scene* scene) {
    auto& s = S();
    for (auto& p : s.scenes)
        if (p.get() == scene) {
            s.active = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (auto& p : S().scenes)
        if (p->name() == name) return p.get();
    return nullptr;
}

size_t SceneManager::sceneCount() {
    return S().scenes.size();
}

Scene* SceneManager::GetSceneAt(size_t index) {
    auto& sc = S().scenes;
    return index < sc.size() ? sc[index].get() : nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() {
    auto& s = S();
    std::vector<Scene*> out;
    for (auto& p : s.scenes) out.push_back(p.get());
    if (s.survivors) out.push_back(s.survivors.get());
    return out;
}

void SceneManager::DontDestroyOnLoad(GameObject* obj) {
    if (!obj || !obj->alive()) return;
    auto& s = S();
    while (obj->parent()) obj = obj->parent();
    if (!obj->scene()) return;
    if (!s.survivors) {
        s.survivors = std::make_unique<Scene>(kSurvivorsScene);
        s.survivors->loaded_ = true;
    }
    if (obj->scene() == s.survivors.get()) return;
    Scene* from = obj->scene();
    auto& roots = from->roots_;
    // The root's owning pointer sits in its scene's list; it is moved out before the slot is
    // erased, so the object survives the change of scene.
    auto it = std::find_if(roots.begin(), roots.end(), [obj](auto& p) { return p.get() == obj; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots.erase(it);
    GameObject::AddRoot(std::move(owned), *s.survivors);
}

int SceneManager::AddSceneLoaded(SceneLoaded callback) {
    auto& s = S();
    int id = s.nextCallbackId++;
    s.loaded.emplace_back(id, std::move(callback));
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    auto& l = S().loaded;
    l.erase(std::remove_if(l.begin(), l.end(), [id](auto& p) { return p.first == id; }), l.end());
}

Scene& SceneManager::SceneForNewObjects() {
    auto& s = S();
    if (s.building) return *s.building;
    if (s.active) return *s.active;
    s.scenes.push_back(std::make_unique<Scene>("Untitled"));
    s.active = s.scenes.back().get();
    // No build will finish this scene later, so it counts as loaded at once and its objects can
    // wake.
    s.active->loaded_ = true;
    return *s.active;
}

}  // namespace engine
