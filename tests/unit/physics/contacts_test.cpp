/*
 * Steps small worlds of 2D colliders frame by frame and compares the exact enter and exit calls
 * that the contact pass makes. Recorder components append their calls to one shared list, and Step
 * runs a frame and takes that list, so an expectation covers a single pass including its order.
 * Make and AddCollider build the objects, whose creation order decides the order of the calls. The
 * last test swaps the recorders for trackers and compares their combined view with a brute-force
 * check of all pairs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/FrameLoop.h"

using namespace engine;

namespace {

// Shared by all recorders, in call order. SetUp clears it and Contacts::Step empties it, so calls
// made between two steps show up in the next result.
std::vector<std::string> gCalls;

// Logs "self:Enter:other" and "self:Exit:other"; "other~" when the other collider is dead.
class Recorder : public Behaviour {
public:
    // Optional hooks. onEnter runs after the call is logged, so a hook that renames, disables or
    // destroys an object cannot alter the entry already written.
    std::function<void(Recorder&, Collider2D&)> onEnter;
    std::function<void(Recorder&)> onLateUpdate;

    void OnTriggerEnter2D(Collider2D& other) override {
        Log_("Enter", other);
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerExit2D(Collider2D& other) override { Log_("Exit", other); }

protected:
    // Runs after the contact pass of the same frame, so what the hook changes is first noticed by
    // the pass of the next frame.
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate(*this);
    }

private:
    // Entries are plain text so that a whole pass can be compared as one list. An other side
    // without an object is written as "?", and a dead collider gets "~" after its name, as in
    // "a:Exit:c~".
    void Log_(const char* what, Collider2D& other) {
        GameObject* o = other.gameObject();
        gCalls.push_back(gameObject()->name() + ":" + what + ":" + (o ? o->name() : "?") +
                         (other.alive() ? "" : "~"));
    }
};

enum class Shape { Box, Circle };

// The size means different things by shape: a box of size 1 reaches 0.5 from its centre, a circle
// of size 1 reaches 1.
struct Spec {
    Shape shape;
    Vector2 position;
    float size;  // box side or circle radius
};

// Can be called again on an object that already has a collider, which is how a single object gets
// two shapes.
Collider2D* AddCollider(GameObject* g, Shape shape, float size, bool trigger) {
    Collider2D* c;
    if (shape == Shape::Box) {
        auto* b = g->AddComponent<BoxCollider2D>();
        b->SetSize({size, size});
        c = b;
    } else {
        auto* ci = g->AddComponent<CircleCollider2D>();
        ci->SetRadius(size);
        c = ci;
    }
    c->SetIsTrigger(trigger);
    return c;
}

// The position is local, so a child made at (0, 0) lies on its parent. The Recorder added here is
// the first on the object, the one that GetComponent is used to reach in the tests below.
GameObject* Make(const std::string& name, Spec spec, bool trigger = true, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(spec.position);
    g->AddComponent<Recorder>();
    AddCollider(g, spec.shape, spec.size, trigger);
    return g;
}

using V = std::vector<std::string>;

class Contacts : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        gCalls.clear();
    }
    void TearDown() override { World::Reset(); }
    // Taking the list and leaving an empty one in its place keeps the calls of one frame out of
    // the next result.
    static V Step() {
        FrameLoop::Step(1.0 / 60);
        return std::exchange(gCalls, {});
    }
};

struct OverlapCase {
    const char* name;
    Spec a, b;
    bool overlaps;
};

// Touching does not count: shapes on neighbouring tiles share an edge and must stay apart.
TEST_F(Contacts, OverlapByShapePair) {
    // In the corner cases the box corner is at (0.5, 0.5) and the circle centre at (1, 1), about
    // 0.707 away, so radius 0.6 misses and 0.75 overlaps. For two circles of radius 0.5 the limit
    // is a centre distance of 1: an offset of 0.6 on both axes gives about 0.85 and overlaps, 0.8
    // gives about 1.13 and does not.
    const OverlapCase cases[] = {
        {"box-box overlap", {Shape::Box, {0, 0}, 1}, {Shape::Box, {0.9f, 0.5f}, 1}, true},
        {"box-box touching edge", {Shape::Box, {0.5f, 0.5f}, 1}, {Shape::Box, {1.5f, 0.5f}, 1}, false},
        {"box-box touching corner", {Shape::Box, {0, 0}, 1}, {Shape::Box, {1, 1}, 1}, false},
        {"box-box inside", {Shape::Box, {0, 0}, 3}, {Shape::Box, {0.5f, 0}, 1}, true},
        {"box-box apart in y only", {Shape::Box, {0, 0}, 1}, {Shape::Box, {0, 2}, 1}, false},
        {"box-circle overlap", {Shape::Box, {0, 0}, 1}, {Shape::Circle, {0.9f, 0}, 0.5f}, true},
        {"box-circle touching side", {Shape::Box, {0, 0}, 1}, {Shape::Circle, {1, 0}, 0.5f}, false},
        // The circle's bounds overlap the box's corner, the circle itself does not.
        {"box-circle past corner", {Shape::Box, {0, 0}, 1}, {Shape::Circle, {1, 1}, 0.6f}, false},
        {"box-circle near corner", {Shape::Box, {0, 0}, 1}, {Shape::Circle, {1, 1}, 0.75f}, true},
        {"circle-box centre inside", {Shape::Circle, {0, 0}, 0.1f}, {Shape::Box, {0.2f, 0.2f}, 2}, true},
        {"circle-circle overlap", {Shape::Circle, {0, 0}, 0.5f}, {Shape::Circle, {0.6f, 0.6f}, 0.5f}, true},
        {"circle-circle touching", {Shape::Circle, {0, 0}, 0.5f}, {Shape::Circle, {1, 0}, 0.5f}, false},
        {"circle-circle apart", {Shape::Circle, {0, 0}, 0.5f}, {Shape::Circle, {0.8f, 0.8f}, 0.5f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fresh world the shapes of the previous case would still be there and pair with
        // the new ones.
        World::Reset();
        // One trigger in the pair is enough, and the solid side is called as well.
        Make("a", c.a, /*trigger=*/true);
        Make("b", c.b, /*trigger=*/false);
        EXPECT_EQ(Step(), c.overlaps ? (V{"a:Enter:b", "b:Enter:a"}) : V{});
    }
}

// The circle first moves while still overlapping, which must stay silent, then to x = 3, where its
// left edge at 2.5 is well clear of the box edge at 0.5.
TEST_F(Contacts, EnterOnceThenSilentThenExitOnSeparation) {
    Make("a", {Shape::Box, {0, 0}, 1});
    GameObject* b = Make("b", {Shape::Circle, {0.5f, 0}, 0.5f}, false);
    EXPECT_EQ(Step(), (V{"a:Enter:b", "b:Enter:a"}));
    b->transform()->SetLocalPosition({0.2f, 0.1f, 0});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Step(), V{});
    // Counts pairs, not calls: the one contact had produced two enter calls.
    EXPECT_EQ(Physics2D::contactCount(), 1u);
    b->transform()->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(Step(), (V{"a:Exit:b", "b:Exit:a"}));
    EXPECT_EQ(Step(), V{});
    EXPECT_EQ(Physics2D::contactCount(), 0u);
}

// Two reasons for no contact: the solids coincide but neither is a trigger, and the twin's two
// triggers coincide but sit on the same object.
TEST_F(Contacts, OnlyTriggerPairsOfDistinctObjects) {
    Make("solid1", {Shape::Box, {0, 0}, 1}, false);
    Make("solid2", {Shape::Box, {0, 0}, 1}, false);
    GameObject* twin = Make("twin", {Shape::Box, {10, 0}, 1});
    AddCollider(twin, Shape::Circle, 0.5f, true);
    EXPECT_EQ(Step(), V{});
    // A parent and its child are different objects and do pair.
    Make("child", {Shape::Box, {0, 0}, 1}, true, twin);
    // The child overlaps both of the twin's colliders. Contacts are kept per collider pair, so two
    // pairs with two calls each give four entries.
    EXPECT_EQ(Step(), (V{"twin:Enter:child", "child:Enter:twin", "twin:Enter:child", "child:Enter:twin"}));
}

// Object a carries three recorders, one of them disabled, so it logs the enter twice. The second
// one renames its object after logging, and b, called afterwards, already reads "a2". This shows
// that all of a's behaviours run before b's turn.
TEST_F(Contacts, EveryActiveEnabledBehaviourIsCalledInOrder) {
    GameObject* a = Make("a", {Shape::Box, {0, 0}, 1});
    auto* second = a->AddComponent<Recorder>();
    auto* off = a->AddComponent<Recorder>();
    off->SetEnabled(false);
    second->onEnter = [](Recorder& r, Collider2D&) { r.gameObject()->SetName("a2"); };
    Make("b", {Shape::Box, {0, 0}, 1});
    EXPECT_EQ(Step(), (V{"a:Enter:b", "a:Enter:b", "b:Enter:a2"}));
}

// How one side leaves a contact, and whether that happens before the pass of the same frame (its
// memory is still there) or after it (it is freed before the next pass).
struct LeaveCase {
    const char* name;
    std::function<void(GameObject*)> leave;
    bool freed;
};

TEST_F(Contacts, PairEndsWhenOneSideLeaves) {
    const LeaveCase cases[] = {
        {"disable collider", [](GameObject* g) { g->GetComponent<Collider2D>()->SetEnabled(false); }, false},
        {"deactivate object", [](GameObject* g) { g->SetActive(false); }, false},
        {"deactivate parent", [](GameObject* g) { g->parent()->SetActive(false); }, false},
        {"destroy object", [](GameObject* g) { Destroy(g); }, false},
        {"destroy collider", [](GameObject* g) { Destroy(g->GetComponent<Collider2D>()); }, false},
        {"destroy object in LateUpdate", [](GameObject* g) { Destroy(g); }, true},
        {"destroy parent in LateUpdate", [](GameObject* g) { Destroy(g->parent()); }, true},
        {"destroy collider in LateUpdate", [](GameObject* g) { Destroy(g->GetComponent<Collider2D>()); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        Make("survivor", {Shape::Circle, {0, 0}, 0.5f});
        // Has no collider of its own; it exists so that the parent cases have something to
        // deactivate or destroy above the leaver.
        GameObject* holder = GameObject::Create("holder");
        GameObject* leaver = Make("leaver", {Shape::Box, {0, 0}, 1}, true, holder);
        ASSERT_EQ(Step(), (V{"survivor:Enter:leaver", "leaver:Enter:survivor"}));
        if (c.freed) {
            // The hook fires after this frame's pass, which still saw an unchanged overlap and
            // therefore calls nothing. The exit is due one step later than in the other cases.
            leaver->GetComponent<Recorder>()->onLateUpdate = [&](Recorder& r) { c.leave(r.gameObject()); };
            EXPECT_EQ(Step(), V{});  // freed at the end of this frame
        } else {
            c.leave(leaver);
        }
        V calls = Step();
        // The survivor alone is told. The leaver gets no exit even in the cases where just its
        // collider went away and its Recorder is still active.
        ASSERT_EQ(calls.size(), 1u);
        // A destroyed collider reads as dead; a disabled or inactive one is still alive.
        const bool destroyed = std::string(c.name).starts_with("destroy");
        EXPECT_EQ(calls[0], destroyed ? "survivor:Exit:leaver~" : "survivor:Exit:leaver");
        EXPECT_EQ(Step(), V{});
    }
}

// An inactive object hears nothing about its own exit, but on return the pair counts as new and
// both sides get an enter.
TEST_F(Contacts, ComingBackEntersAgain) {
    Make("a", {Shape::Box, {0, 0}, 1});
    GameObject* b = Make("b", {Shape::Box, {0, 0}, 1});
    Step();
    b->SetActive(false);
    EXPECT_EQ(Step(), (V{"a:Exit:b"}));
    b->SetActive(true);
    EXPECT_EQ(Step(), (V{"a:Enter:b", "b:Enter:a"}));
    // Off and on again between two passes is no change.
    b->SetActive(false);
    b->SetActive(true);
    EXPECT_EQ(Step(), V{});
}

// A box that destroys itself when entered and leaves a fresh box in its place; the fresh one is
// inert. Exits for the destroyed boxes come in the next pass, after they were freed.
TEST_F(Contacts, HooksMayDestroyAndCreateDuringThePass) {
    Make("head", {Shape::Circle, {0, 0}, 0.5f});
    for (const char* name : {"box1", "box2"}) {
        // The boxes are solid, so they pair with the trigger head but never with each other or
        // with the replacements.
        GameObject* box = Make(name, {Shape::Box, {0, 0}, 1}, false);
        box->GetComponent<Recorder>()->onEnter = [](Recorder& r, Collider2D&) {
            // Made in the middle of the pass, the new box must not join it: its enters are
            // expected one step later. It gets no hook, which ends the chain after one
            // replacement.
            Make("new_" + r.gameObject()->name(), {Shape::Box, {0, 0}, 1}, false);
            Destroy(r.gameObject());
        };
    }
    // Destroying box1 inside its own hook must not disturb the rest of the pass: the pair of head
    // and box2 is still reported in full.
    EXPECT_EQ(Step(), (V{"head:Enter:box1", "box1:Enter:head", "head:Enter:box2", "box2:Enter:head"}));
    // Exits of ended pairs are delivered before the enters of new ones.
    EXPECT_EQ(Step(), (V{"head:Exit:box1~", "head:Exit:box2~", "head:Enter:new_box1", "new_box1:Enter:head",
                         "head:Enter:new_box2", "new_box2:Enter:head"}));
    EXPECT_EQ(Step(), V{});
    EXPECT_EQ(Physics2D::contactCount(), 2u);
}

// All three boxes overlap, which makes the pairs a-b, a-c and b-c. The hook on a switches b off in
// the first pair and destroys c in the second, so the third pair reaches neither side.
TEST_F(Contacts, HookThatRemovesTheOtherSideBeforeItsTurn) {
    GameObject* a = Make("a", {Shape::Box, {0, 0}, 1});
    GameObject* b = Make("b", {Shape::Box, {0, 0}, 1});
    GameObject* c = Make("c", {Shape::Box, {0, 0}, 1});
    a->GetComponent<Recorder>()->onEnter = [b, c](Recorder&, Collider2D& other) {
        if (other.gameObject() == b) b->SetActive(false);
        if (other.gameObject() == c) Destroy(c);
    };
    // b and c miss their own enters: they stopped taking part before their turn.
    EXPECT_EQ(Step(), (V{"a:Enter:b", "a:Enter:c"}));
    // Object a had entered both, so it must get both exits; b is merely inactive and reads as
    // alive, c is dead. The pair b-c ends without a call.
    EXPECT_EQ(Step(), (V{"a:Exit:b", "a:Exit:c~"}));
    EXPECT_EQ(Step(), V{});
}

TEST_F(Contacts, ResetForgetsContacts) {
    Make("a", {Shape::Box, {0, 0}, 1});
    Make("b", {Shape::Box, {0, 0}, 1});
    Step();
    EXPECT_EQ(Physics2D::contactCount(), 1u);
    World::Reset();
    EXPECT_EQ(Physics2D::contactCount(), 0u);
    // Also shows that the reset itself sent no exits, since they would still be in the list taken
    // here.
    EXPECT_EQ(Step(), V{});
}

// Partners each object believes it has, kept from its own enters and exits.
class Tracker : public Behaviour {
public:
    // One set shared by all trackers, holding (self, other) names. It has to be assigned before
    // the first step, because the hooks use it unchecked.
    std::set<std::pair<std::string, std::string>>* seen = nullptr;
    // A failed insert means a second enter without an exit between, and in the exit hook an erase
    // count of 0 means an exit without an enter. Names identify a pair here because each object
    // has one collider.
    void OnTriggerEnter2D(Collider2D& other) override {
        EXPECT_TRUE(seen->insert({gameObject()->name(), other.gameObject()->name()}).second);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        EXPECT_EQ(seen->erase({gameObject()->name(), other.gameObject()->name()}), 1u);
    }
};

// The sweep must find exactly the pairs a test of every pair finds, frame after frame.
TEST_F(Contacts, BroadPhaseMatchesEveryPairTest) {
    // The fixed seed repeats the same layout and moves on each run, so a failing frame can be
    // reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(0, 20), size(0.2f, 2), step(-0.5f, 0.5f);
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<Collider2D*> colliders;
    // Odd numbers are boxes and even ones circles; multiples of 3 are solid, the rest triggers.
    // That mixes both shapes with both kinds, for example o0 is a solid circle and o3 a solid box.
    for (int i = 0; i < 300; ++i) {
        GameObject* g = GameObject::Create("o" + std::to_string(i));
        g->transform()->SetLocalPosition({pos(rng), pos(rng), 0});
        g->AddComponent<Tracker>()->seen = &seen;
        colliders.push_back(AddCollider(g, i % 2 ? Shape::Box : Shape::Circle, size(rng), i % 3 != 0));
    }
    for (int frame = 0; frame < 20; ++frame) {
        // Movement comes before the step, and nothing moves after it, so the pass and the
        // brute-force check below see the same positions.
        for (Collider2D* c : colliders) c->transform()->Translate({step(rng), step(rng), 0});
        FrameLoop::Step(1.0 / 60);
        std::set<std::pair<std::string, std::string>> expected;
        // Visits pairs in both orders because each side records its own view, so a contact appears
        // in the set twice with the names swapped.
        for (Collider2D* p : colliders)
            for (Collider2D* q : colliders)
                if (p != q && (p->isTrigger() || q->isTrigger()) && p->worldShape().Overlaps(q->worldShape()))
                    expected.insert({p->gameObject()->name(), q->gameObject()->name()});
        ASSERT_EQ(seen, expected) << "frame " << frame;
        // Guards against a match of two empty sets, which would prove nothing.
        ASSERT_GT(expected.size(), 0u);
    }
}

}  // namespace
