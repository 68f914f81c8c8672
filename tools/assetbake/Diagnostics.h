#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace assetbake {

// Collects the baker's errors as "file: where: message", where is the slash-joined key path of the
// manifest entry ("atlases/Atlas/UI/Icon/IconCost/Catnip"), so every failure names its entry.
class Diagnostics {
public:
    void SetFile(std::string file) { file_ = std::move(file); }
    const std::string& file() const { return file_; }

    void Push(std::string_view key) { path_.emplace_back(key); }
    void Pop() { path_.pop_back(); }
    struct Scope {
        Scope(Diagnostics& d, std::string_view key) : diag(d) { diag.Push(key); }
        ~Scope() { diag.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Diagnostics& diag;
    };
    std::string where() const;

    // Records the error at the current path and returns false, so readers can `return d.Error(...)`.
    bool Error(std::string_view message);
    // Same at an explicit path, for faults found after reading (glyph checks at bake time).
    bool ErrorAt(std::string_view where, std::string_view message);

    bool failed() const { return !errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::string file_;
    std::vector<std::string> path_;
    std::vector<std::string> errors_;
};

}  // namespace assetbake
