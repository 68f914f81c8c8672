#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {

// A collider taking part in this pass.
struct Live {
    Collider2D* collider;
    const GameObject* object;
    Rect box;
    Shape2D shape;
    bool trigger;
};

// Two colliders in contact, the one created first at index 0. The pointers are never left
// dangling: a collider swaps itself for its stand-in before it is freed (OnColliderDestroyed) and
// clears itself from here in its destructor as a last resort.
struct Pair {
    uint64_t id[2];
    Collider2D* collider[2];
    Ref<Collider2D> ref[2];
    bool enter = false;  // in the dispatch list: an enter rather than an exit
};

struct StandIn {
    uint64_t originalId;
    std::unique_ptr<GameObject> object;
    Collider2D* collider;
};

struct State {
    std::vector<Collider2D*> colliders;  // creation order; null where one was freed
    size_t holes = 0;
    std::vector<Pair> pairs;     // in contact after the last pass, ordered by id
    std::vector<Pair> dispatch;  // the exits and enters being delivered
    std::vector<StandIn> standIns;
    bool inPass = false;
    // Scratch kept between passes so a frame allocates nothing.
    std::vector<Live> live;
    std::vector<uint32_t> order;    // live indices by x, carried to the next pass
    std::vector<uint64_t> lastIds;  // ids of the last pass's live list
    std::vector<uint32_t> remap;
    std::vector<char> placed;
    struct Swept {
        Rect box;
        uint32_t index;
    };
    std::vector<Swept> sweep;
    std::vector<std::pair<uint32_t, uint32_t>> found;
    std::vector<Pair> next;
    std::vector<Pair> enters;
};

State& S() {
    // Never destroyed: colliders torn down at exit still reach it.
    static State& s = *new State;
    return s;
}

bool TakesPart(const Collider2D* c) {
    return c->alive() && c->isActiveAndEnabled();
}

void Collect(State& s) {
    s.live.clear();
    for (Collider2D* c : s.colliders) {
        if (!c || !TakesPart(c)) continue;
        Shape2D shape = c->worldShape();
        if (!shape.finite()) continue;  // NaN would break the sort below
        s.live.push_back({c, c->gameObject(), shape.bounds(), shape, c->isTrigger()});
    }
}

// The live list's x order, kept from the last pass: objects move little between frames, so an
// insertion sort of last pass's order is close to linear where a full sort is not.
void SortByX(State& s) {
    const auto& live = s.live;
    constexpr uint32_t kNone = UINT32_MAX;
    // Last pass's live indices to this pass's: both lists are in creation order.
    s.remap.assign(s.lastIds.size(), kNone);
    for (size_t i = 0, j = 0; i < s.lastIds.size() && j < live.size();) {
        const uint64_t a = s.lastIds[i], b = live[j].collider->instanceId();
        if (a == b)
            s.remap[i++] = static_cast<uint32_t>(j++);
        else if (a < b)
            ++i;
        else
            ++j;
    }
    s.placed.assign(live.size(), 0);
    size_t w = 0;
    for (uint32_t old : s.order)
        if (s.remap[old] != kNone) {
            s.order[w++] = s.remap[old];
            s.placed[s.remap[old]] = 1;
        }
    s.order.resize(w);
    for (uint32_t i = 0; i < live.size(); ++i)
        if (!s.placed[i]) s.order.push_back(i);
    auto less = [&](uint32_t a, uint32_t b) {
        float ax = live[a].box.xMin(), bx = live[b].box.xMin();
        return ax != bx ? ax < bx : a < b;
    };
    if (live.size() - w > 32) {
        std::sort(s.order.begin(), s.order.end(), less);
    } else {
        for (size_t i = 1; i < s.order.size(); ++i) {
            uint32_t v = s.order[i];
            size_t k = i;
            for (; k > 0 && less(v, s.order[k - 1]); --k) s.order[k] = s.order[k - 1];
            s.order[k] = v;
        }
    }
    s.lastIds.resize(live.size());
    for (size_t i = 0; i < live.size(); ++i) s.lastIds[i] = live[i].collider->instanceId();
}

// Sort and sweep on x; found gets index pairs (lower first) in index order, which is creation order.
void FindOverlaps(State& s) {
    const auto& live = s.live;
    SortByX(s);
    s.sweep.clear();
    for (uint32_t i : s.order) s.sweep.push_back({live[i].box, i});
    s.found.clear();
    const size_t n = s.sweep.size();
    for (size_t a = 0; a < n; ++a) {
        const Rect pa = s.sweep[a].box;
        const float maxX = pa.xMax();
        const Live& p = live[s.sweep[a].index];
        for (size_t b = a + 1; b < n; ++b) {
            const Rect qb = s.sweep[b].box;
            if (qb.xMin() >= maxX) break;
            if (!(pa.yMin() < qb.yMax() && qb.yMin() < pa.yMax())) continue;
            const Live& q = live[s.sweep[b].index];
            if (!p.trigger && !q.trigger) continue;
            if (p.object == q.object) continue;
            if (!p.shape.Overlaps(q.shape)) continue;
            uint32_t i = s.sweep[a].index, j = s.sweep[b].index;
            s.found.emplace_back(std::min(i, j), std::max(i, j));
        }
    }
    std::sort(s.found.begin(), s.found.end());
}

Pair MakePair(Collider2D* a, Collider2D* b) {
    Pair p;
    p.id[0] = a->instanceId();
    p.id[1] = b->instanceId();
    p.collider[0] = a;
    p.collider[1] = b;
    p.ref[0] = a;
    p.ref[1] = b;
    return p;
}

bool IdLess(const Pair& p, uint64_t a, uint64_t b) {
    return p.id[0] != a ? p.id[0] < a : p.id[1] < b;
}

// Merges last pass's pairs with this pass's: pairs that ended become exits, new ones enters, and
// the dispatch list holds every exit and then every enter, each in pair order.
void Diff(State& s) {
    s.next.clear();
    s.dispatch.clear();
    s.enters.clear();
    size_t k = 0;
    for (auto [i, j] : s.found) {
        Collider2D* a = s.live[i].collider;
        Collider2D* b = s.live[j].collider;
        const uint64_t ia = a->instanceId(), ib = b->instanceId();
        while (k < s.pairs.size() && IdLess(s.pairs[k], ia, ib)) s.dispatch.push_back(s.pairs[k++]);
        if (k < s.pairs.size() && s.pairs[k].id[0] == ia && s.pairs[k].id[1] == ib) {
            s.next.push_back(s.pairs[k++]);
        } else {
            s.next.push_back(MakePair(a, b));
            s.enters.push_back(s.next.back());
            s.enters.back().enter = true;
        }
    }
    while (k < s.pairs.size()) s.dispatch.push_back(s.pairs[k++]);
    s.dispatch.insert(s.dispatch.end(), s.enters.begin(), s.enters.end());
    s.pairs.swap(s.next);
}

// Calls the trigger hook on every active and enabled behaviour of the receiver's object. The
// receiver must still take part; the other collider is read afresh for each call because a call
// may free it (its slot then holds the stand-in).
void Deliver(State& s, size_t index, int side) {
    Collider2D* receiver = s.dispatch[index].ref[side].get();
    if (!receiver || !receiver->isActiveAndEnabled()) return;
    const bool enter = s.dispatch[index].enter;
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : receiver->gameObject()->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    for (auto& t : targets) {
        Behaviour* b = t.get();
        Collider2D* other = s.dispatch[index].collider[1 - side];
        if (!b || !b->isActiveAndEnabled() || !other) continue;
        if (enter)
            b->OnTriggerEnter2D(*other);
        else
            b->OnTriggerExit2D(*other);
    }
}

}  // namespace

void Physics2D::Register(Collider2D* c) {
    auto& s = S();
    c->registryIndex_ = static_cast<uint32_t>(s.colliders.size());
    s.colliders.push_back(c);
}

void Physics2D::Unregister(Collider2D* c) {
    auto& s = S();
    if (c->registryIndex_ < s.colliders.size() && s.colliders[c->registryIndex_] == c) {
        s.colliders[c->registryIndex_] = nullptr;
        ++s.holes;
    }
    c->registryIndex_ = UINT32_MAX;
    for (auto* list : {&s.pairs, &s.dispatch})
        for (Pair& p : *list)
            for (auto*& slot : p.collider)
                if (slot == c) slot = nullptr;
}

void Physics2D::OnColliderDestroyed(Collider2D* c) {
    auto& s = S();
    auto refers = [c](const Pair& p) { return p.collider[0] == c || p.collider[1] == c; };
    if (std::none_of(s.pairs.begin(), s.pairs.end(), refers) &&
        std::none_of(s.dispatch.begin(), s.dispatch.end(), refers))
        return;
    Collider2D* standIn = nullptr;
    for (auto& si : s.standIns)
        if (si.originalId == c->instanceId()) standIn = si.collider;
    if (!standIn) {
        auto object = GameObject::CreateDetached(c->gameObject()->name());
        const Transform* t = c->transform();
        object->transform()->SetLocalPosition(t->position());
        object->transform()->SetLocalScale(t->lossyScale());
        standIn = static_cast<Collider2D*>(object->AddComponent(c->Clone()));
        standIn->SetEnabled(c->enabled());
        Destroy(object.get());  // unattached: only marked dead, we free it
        s.standIns.push_back({c->instanceId(), std::move(object), standIn});
    }
    for (auto* list : {&s.pairs, &s.dispatch})
        for (Pair& p : *list)
            for (auto*& slot : p.collider)
                if (slot == c) slot = standIn;
}

void Physics2D::RunContacts() {
    auto& s = S();
    if (s.inPass) return;  // a trigger hook stepping the frame
    s.inPass = true;
    if (s.holes > 64 && s.holes * 4 > s.colliders.size()) {
        size_t w = 0;
        for (Collider2D* c : s.colliders) {
            if (!c) continue;
            c->registryIndex_ = static_cast<uint32_t>(w);
            s.colliders[w++] = c;
        }
        s.colliders.resize(w);
        s.holes = 0;
    }
    Collect(s);
    FindOverlaps(s);
    Diff(s);
    for (size_t i = 0; i < s.dispatch.size(); ++i) {
        Deliver(s, i, 0);
        Deliver(s, i, 1);
    }
    s.dispatch.clear();
    // Stand-ins are needed until their pair is gone; that is after this pass unless a hook freed a
    // collider that is still in contact.
    auto inUse = [&](Collider2D* standIn) {
        for (const Pair& p : s.pairs)
            if (p.collider[0] == standIn || p.collider[1] == standIn) return true;
        return false;
    };
    std::vector<std::unique_ptr<GameObject>> freed;
    std::erase_if(s.standIns, [&](StandIn& si) {
        if (inUse(si.collider)) return false;
        freed.push_back(std::move(si.object));
        return true;
    });
    freed.clear();
    s.inPass = false;
}

size_t Physics2D::contactCount() {
    return S().pairs.size();
}

void Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& out) {
    for (Collider2D* c : S().colliders)
        if (c && TakesPart(c) && c->OverlapPoint(point)) out.push_back(c);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> out;
    OverlapPointAll(point, out);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    for (Collider2D* c : S().colliders)
        if (c && TakesPart(c) && c->OverlapPoint(point)) return c;
    return nullptr;
}

void Physics2D::ResetContacts() {
    auto& s = S();
    s.pairs.clear();
    s.dispatch.clear();
    s.order.clear();
    s.lastIds.clear();
    s.inPass = false;
    auto standIns = std::move(s.standIns);
    s.standIns.clear();
    standIns.clear();
}

bool Physics2D::Install() {
    FrameLoop::AddHook(FramePhase::Contacts, [] { RunContacts(); });
    World::AddResetHook([] { ResetContacts(); });
    return true;
}

const bool Physics2D::installed_ = Physics2D::Install();

}  // namespace engine
