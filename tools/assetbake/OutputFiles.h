#pragma once
#include <string>
#include <vector>

namespace assetbake {

// The files of one bake, collected in memory and written together once everything has baked, so a
// failing bake leaves the previous output whole. Each file is replaced atomically (several build
// folders may bake into the same resource folder) and left untouched when its bytes are unchanged.
class OutputFiles {
public:
    explicit OutputFiles(std::string root) : root_(std::move(root)) {}

    const std::string& root() const { return root_; }
    // relPath uses '/' and is relative to the root.
    void Add(std::string relPath, std::string bytes);
    const std::vector<std::string>& paths() const { return paths_; }

    bool Commit(std::string& error);
    size_t changed() const { return changed_; }

    // Deletes files a previous bake listed that this one no longer makes; returns how many went.
    size_t RemoveStale(const std::vector<std::string>& previous) const;

private:
    std::string root_;
    std::vector<std::string> paths_;
    std::vector<std::string> bytes_;
    size_t changed_ = 0;
};

}  // namespace assetbake
