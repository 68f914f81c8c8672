#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Handle of a scene load or unload. A load's progress stops at 0.9 until activation is allowed.
class AsyncOperation {
public:
    struct State {
        std::string sceneName;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool unload = false;
        bool allowSceneActivation = true;
        bool prepared = false;
        bool isDone = false;
        bool failed = false;
        float progress = 0;
    };

    AsyncOperation() = default;
    explicit AsyncOperation(std::shared_ptr<State> s) : state_(std::move(s)) {}

    bool valid() const { return state_ != nullptr; }
    float progress() const { return state_ ? state_->progress : 0.0f; }
    bool isDone() const { return state_ && state_->isDone; }
    bool failed() const { return !state_ || state_->failed; }
    bool allowSceneActivation() const { return state_ && state_->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) {
        if (state_) state_->allowSceneActivation = allow;
    }
    void allowActivation() { SetAllowSceneActivation(true); }

private:
    std::shared_ptr<State> state_;
};

// Scenes by name. A scene is made by a registered builder or, failing that, from the scene file
// "Scenes/<name>" through the file loader the resources module installs. Loads and unloads take
// effect at the end of the frame, in the order they were asked for.
class SceneManager {
public:
    using Builder = std::function<bool(Scene&)>;
    using SceneLoaded = std::function<void(Scene&, LoadSceneMode)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static void SetSceneFileLoader(std::function<bool(const std::string& name, Scene&)> loader,
                                   std::function<bool(const std::string& name)> exists);
    static bool CanLoad(const std::string& name);

    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single,
                                         bool allowActivation = true);
    static AsyncOperation UnloadSceneAsync(const std::string& name);
    // Builds the scene at once, outside the frame: for the runner's first scene and for tests.
    static bool LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene* GetActiveScene();
    static std::string activeSceneName();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static size_t sceneCount();  // loaded scenes, without the one for surviving objects
    static Scene* GetSceneAt(size_t index);
    // Every loaded scene, the one for surviving objects last.
    static std::vector<Scene*> AllScenes();

    // Moves the object's root into the scene that survives single loads.
    static void DontDestroyOnLoad(GameObject* obj);

    static int AddSceneLoaded(SceneLoaded callback);
    static void RemoveSceneLoaded(int id);

    // Where GameObject::Create puts a new root: the scene being built, else the active scene
    // (an empty "Untitled" scene is made when nothing is loaded).
    static Scene& SceneForNewObjects();

    static void ProcessLoads();  // end of frame

private:
    static bool Activate(AsyncOperation::State& op);
    static bool Unload(const std::string& name);
};

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* s : SceneManager::AllScenes())
        for (auto& r : s->roots())
            if (r->alive())
                if (T* t = r->template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Scene* s : SceneManager::AllScenes())
        for (auto& r : s->roots())
            if (r->alive()) r->template GetComponentsInChildren<T>(out, includeInactive);
    return out;
}

inline void DontDestroyOnLoad(GameObject* obj) {
    SceneManager::DontDestroyOnLoad(obj);
}

}  // namespace engine
