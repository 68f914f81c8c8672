/*
 * Keeps the JSON position, the first error and the queue of references for one read. Readers queue
 * work with Defer while the tree is built; RunDeferred must follow once roots or a resolver are
 * set, because Resolve finds nothing before that.
 */
#include "engine/resources/ReadContext.h"

#include "engine/core/GameObject.h"

namespace engine {

std::string ReadContext::path() const {
    std::string p;
    for (auto& part : path_) p += "/" + part;
    return p;
}

bool ReadContext::Error(std::string_view message) {
    if (error_.empty())
        error_ = file_ + ": " + (path_.empty() ? std::string("/") : path()) + ": " + std::string(message);
    return false;
}

GameObject* ReadContext::Resolve(std::string_view path) const {
    if (resolver_) return resolver_(path);
    if (roots_.empty()) return nullptr;
    if (!rootsNamed_) return path.empty() || path == "." ? roots_[0] : roots_[0]->Find(path);
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    // Roots may share a name, so a path not found below one is tried below the next.
    for (GameObject* r : roots_) {
        if (r->name() != head) continue;
        if (slash == std::string_view::npos) return r;
        if (GameObject* g = r->Find(path.substr(slash + 1))) return g;
    }
    return nullptr;
}

void ReadContext::Defer(std::function<bool(ReadContext&)> resolve) {
    deferred_.push_back({path_, std::move(resolve)});
}

bool ReadContext::RunDeferred() {
    auto saved = path_;
    for (auto& d : deferred_) {
        // Restores the place where the reference was read, so a late failure names it.
        path_ = d.path;
        if (!d.fn(*this)) {
            path_ = saved;
            return false;
        }
    }
    path_ = saved;
    deferred_.clear();
    return !failed();
}

}  // namespace engine
