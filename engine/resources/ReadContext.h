#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// State of reading one authored file: where in the JSON we are (for error lines), the first
// error, and references by path that can only be resolved once the whole tree exists.
class ReadContext {
public:
    explicit ReadContext(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    // JSON pointer of the value being read, "/children/0/components/1/speed"; "" at the top.
    std::string path() const;

    void Push(std::string_view key) { path_.emplace_back(key); }
    void Push(size_t index) { path_.push_back(std::to_string(index)); }
    void Pop() { path_.pop_back(); }
    struct Scope {
        Scope(ReadContext& c, std::string_view key) : ctx(c) { ctx.Push(key); }
        Scope(ReadContext& c, size_t index) : ctx(c) { ctx.Push(index); }
        ~Scope() { ctx.Pop(); }
        ReadContext& ctx;
    };

    // Records the first error as "file: path: message" and returns false, so readers can
    // `return ctx.Error("...")`.
    bool Error(std::string_view message);
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // References resolve against the file's roots. A prefab has one root and paths start below it
    // ("" is the root itself); a scene names the root first ("Canvas/Panel").
    void SetPrefabRoot(GameObject* root) {
        roots_ = {root};
        rootsNamed_ = false;
    }
    void SetSceneRoots(std::vector<GameObject*> roots) {
        roots_ = std::move(roots);
        rootsNamed_ = true;
    }
    // Replaces the root look-up, for clones whose references reach outside the cloned subtree.
    void SetResolver(std::function<GameObject*(std::string_view path)> resolver) {
        resolver_ = std::move(resolver);
    }
    GameObject* Resolve(std::string_view path) const;
    void Defer(std::function<bool(ReadContext&)> resolve);
    bool RunDeferred();

private:
    std::string file_;
    std::vector<std::string> path_;
    std::string error_;
    std::vector<GameObject*> roots_;
    bool rootsNamed_ = false;
    std::function<GameObject*(std::string_view)> resolver_;
    struct Deferred {
        std::vector<std::string> path;
        std::function<bool(ReadContext&)> fn;
    };
    std::vector<Deferred> deferred_;
};

}  // namespace engine
