/*
 * Keeps a registry of 3D colliders and answers ray casts by testing each usable one in creation
 * order. Each collider stores its own slot index, so removal needs no search; it leaves a null
 * that casts skip and a later Register may squeeze out.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {

namespace {

struct State {
    std::vector<Collider*> colliders;  // creation order; null where one was freed
    size_t holes = 0;
};

State& S() {
    // Never destroyed: colliders torn down at exit still reach it.
    static State& s = *new State;
    return s;
}

}  // namespace

void Physics::Register(Collider* c) {
    auto& s = S();
    // Compacts only when more than a quarter of the slots are empty: 65 holes trigger it at 259
    // slots but not at 260.
    if (s.holes > 64 && s.holes * 4 > s.colliders.size()) {
        size_t w = 0;
        for (Collider* x : s.colliders) {
            if (!x) continue;
            x->registryIndex_ = static_cast<uint32_t>(w);
            // Writing in place is safe because w never passes the slot being read, and creation
            // order is kept.
            s.colliders[w++] = x;
        }
        s.colliders.resize(w);
        s.holes = 0;
    }
    c->registryIndex_ = static_cast<uint32_t>(s.colliders.size());
    s.colliders.push_back(c);
}

void Physics::Unregister(Collider* c) {
    auto& s = S();
    if (c->registryIndex_ < s.colliders.size() && s.colliders[c->registryIndex_] == c) {
        // Erasing the slot instead would shift later colliders away from their stored indices.
        s.colliders[c->registryIndex_] = nullptr;
        ++s.holes;
    }
    c->registryIndex_ = UINT32_MAX;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    bool any = false;
    RaycastHit h;
    for (Collider* c : S().colliders) {
        if (!c || !c->alive() || !c->isActiveAndEnabled()) continue;
        // Strictly nearer only, so an equal distance keeps the earlier collider.
        if (c->Raycast(ray, h, maxDistance) && (!any || h.distance < hit.distance)) {
            // The caller's hit is written only here, so it keeps its old value when nothing is
            // hit.
            hit = h;
            any = true;
        }
    }
    return any;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> out;
    RaycastHit h;
    for (Collider* c : S().colliders)
        if (c && c->alive() && c->isActiveAndEnabled() && c->Raycast(ray, h, maxDistance)) out.push_back(h);
    // The list was gathered in creation order, which a plain sort could lose between equal
    // distances.
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

}  // namespace engine
