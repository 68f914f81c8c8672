/*
 * Keeps an unordered list of existing renderers and builds the sorted draw order from it on
 * request. Each renderer stores its own slot, which makes removal constant time.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

std::vector<Renderer*>& Registry() {
    // Never destroyed: renderers torn down at exit still unregister.
    static auto& list = *new std::vector<Renderer*>;
    return list;
}

// Sort values are read once per renderer, not on every comparison. The pointer is only carried
// along and takes no part in the ordering.
struct Key {
    int layer;
    int order;
    uint64_t created;
    Renderer* renderer;
    bool operator<(const Key& o) const {
        return std::tie(layer, order, created) < std::tie(o.layer, o.order, o.created);
    }
};

}  // namespace

void DrawList::Add(Renderer* r) {
    r->listIndex_ = static_cast<uint32_t>(Registry().size());
    Registry().push_back(r);
}

void DrawList::Remove(Renderer* r) {
    auto& list = Registry();
    uint32_t i = r->listIndex_;
    // Ignores a renderer that is not listed, so a second Remove does nothing.
    if (i >= list.size() || list[i] != r) return;
    // The last entry fills the gap and takes over its index, so list order carries no meaning.
    list[i] = list.back();
    list[i]->listIndex_ = i;
    list.pop_back();
    // Must follow the index update above: when r is itself the last entry, that update writes to
    // r.
    r->listIndex_ = UINT32_MAX;
}

size_t DrawList::rendererCount() {
    return Registry().size();
}

bool DrawList::DrawsBefore(const Renderer& a, const Renderer& b) {
    // Shares Key's comparison with Collect, so the two agree.
    return Key{a.sortingLayerIndex(), a.sortingOrder(), a.instanceId(), nullptr} <
           Key{b.sortingLayerIndex(), b.sortingOrder(), b.instanceId(), nullptr};
}

void DrawList::Collect(std::vector<Renderer*>& out) {
    out.clear();
    std::vector<Key> keys;
    keys.reserve(Registry().size());
    for (Renderer* r : Registry()) {
        // Destroyed renderers read as gone at once, before their OnDisable at the end of the frame.
        if (!r->alive() || !r->isActiveAndEnabled() || !r->gameObject()->alive() || !r->hasContent())
            continue;
        keys.push_back({r->sortingLayerIndex(), r->sortingOrder(), r->instanceId(), r});
    }
    std::sort(keys.begin(), keys.end());
    out.reserve(keys.size());
    for (const Key& k : keys) out.push_back(k.renderer);
}

std::vector<Renderer*> DrawList::Collect() {
    std::vector<Renderer*> out;
    Collect(out);
    return out;
}

}  // namespace engine
