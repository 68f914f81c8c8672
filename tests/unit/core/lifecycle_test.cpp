/*
 * Pins the order in which the engine calls behaviour hooks as objects are created, stepped,
 * switched on and off, reparented and destroyed. A Probe appends a "name:Hook" string to the
 * shared event list when a hook runs; a test drives frames by hand with FrameLoop::Step, then
 * drains the list with Take and compares it. Because Take empties the list, an expectation covers
 * just what happened since the previous one. The fixture resets the world and the list first, so
 * tests do not see one another's events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"

using namespace engine;

namespace {

// Shared by all probes, so the list shows the order between different objects and not just within
// one.
std::vector<std::string> gEvents;

// Records every hook as "name:Hook".
class Probe : public Behaviour {
public:
    // Optional callbacks that run after their hook has been logged, so whatever they trigger lands
    // later in the list, as "spawned:Awake" does after "spawner:Update".
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onAwake;

protected:
    void Awake() override {
        Log_("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Log_("OnEnable"); }
    void Start() override { Log_("Start"); }
    void Update() override {
        Log_("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log_("LateUpdate"); }
    void OnDisable() override { Log_("OnDisable"); }
    void OnDestroy() override { Log_("OnDestroy"); }

private:
    // Reads the name through the owner, so gameObject() must still be usable in OnDestroy.
    void Log_(const char* hook) { gEvents.push_back(gameObject()->name() + ":" + hook); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset first and clear second, so that a hook run by the reset could not leave an event
        // behind for the test.
        World::Reset();
        gEvents.clear();
    }
    void TearDown() override { World::Reset(); }
    static std::vector<std::string> Take() { return std::exchange(gEvents, {}); }
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>();
    // Awake and OnEnable run inside AddComponent when the object is active; Start waits for the
    // next frame.
    EXPECT_EQ(Take(), (V{"a:Awake", "a:OnEnable"}));
    FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(Take(), (V{"a:Start", "a:Update", "a:LateUpdate"}));
    a->SetActive(false);
    EXPECT_EQ(Take(), (V{"a:OnDisable"}));
    FrameLoop::Step(1.0 / 60);
    EXPECT_TRUE(Take().empty());
    a->SetActive(true);
    FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(Take(), (V{"a:OnEnable", "a:Update", "a:LateUpdate"}));  // Start only once
    Destroy(a);
    EXPECT_TRUE(Take().empty());  // deferred to the end of the frame
    FrameLoop::Step(1.0 / 60);
    // The frame that tears the object down gives it no Update or LateUpdate first.
    EXPECT_EQ(Take(), (V{"a:OnDisable", "a:OnDestroy"}));
}

TEST_F(Lifecycle, UpdatesRunInCreationOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* late = GameObject::Create("late");
    GameObject* child = GameObject::Create("child", root);
    // The objects are made in the order root, late, child, but get their probes in the order
    // child, late, root. The expected updates follow the probes, so neither the age of the object
    // nor its place in the hierarchy decides.
    child->AddComponent<Probe>();
    late->AddComponent<Probe>();
    root->AddComponent<Probe>();
    Take();
    FrameLoop::Step(1.0 / 60);
    auto ev = Take();
    V updates;
    for (auto& e : ev)
        if (e.ends_with(":Update")) updates.push_back(e);
    EXPECT_EQ(updates, (V{"child:Update", "late:Update", "root:Update"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButDoesNotEnableOrStart) {
    GameObject* a = GameObject::Create("a");
    a->SetActive(false);
    auto* p = a->AddComponent<Probe>();
    EXPECT_TRUE(Take().empty());  // inactive: not even Awake
    // Disabled before the object first becomes active: Awake needs just an active object, while
    // OnEnable and Start also need the component's own flag.
    p->SetEnabled(false);
    a->SetActive(true);
    EXPECT_EQ(Take(), (V{"a:Awake"}));
    FrameLoop::Step(1.0 / 60);
    EXPECT_TRUE(Take().empty());
    p->SetEnabled(true);
    FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(Take(), (V{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
    GameObject* spawner = GameObject::Create("spawner");
    auto* p = spawner->AddComponent<Probe>();
    p->onUpdate = [](Probe& self) {
        // Update runs again in the second frame, so this check keeps the spawn to a single child.
        if (!self.gameObject()->Find("spawned"))
            GameObject::Create("spawned", self.gameObject())->AddComponent<Probe>();
    };
    Take();
    FrameLoop::Step(1.0 / 60);
    // The new probe wakes in the middle of the spawner's Update, yet it gets no Start, Update or
    // LateUpdate in that frame.
    EXPECT_EQ(Take(), (V{"spawner:Start", "spawner:Update", "spawned:Awake", "spawned:OnEnable",
                         "spawner:LateUpdate"}));
    FrameLoop::Step(1.0 / 60);
    // Pending Starts run before the frame's updates, so the child's Start comes even before the
    // older spawner's Update.
    EXPECT_EQ(Take(), (V{"spawned:Start", "spawner:Update", "spawned:Update", "spawner:LateUpdate",
                         "spawned:LateUpdate"}));
}

TEST_F(Lifecycle, DestroyDuringUpdateSkipsLaterHooksAndNullsRefsAtOnce) {
    GameObject* killer = GameObject::Create("killer");
    GameObject* victim = GameObject::Create("victim");
    GameObject* child = GameObject::Create("child", victim);
    auto* vp = victim->AddComponent<Probe>();
    Ref<GameObject> victimRef = victim;
    Ref<Probe> probeRef = vp;
    Ref<GameObject> childRef = child;
    auto* k = killer->AddComponent<Probe>();
    k->onUpdate = [&](Probe&) {
        Destroy(victim);
        // The refs turn null as soon as Destroy returns, for the object, its component and its
        // child alike. The raw pointer can still be used below because the teardown waits for the
        // end of the frame.
        EXPECT_FALSE(victimRef);
        EXPECT_FALSE(probeRef);
        EXPECT_FALSE(childRef);
        EXPECT_EQ(victim->Find("child"), nullptr);  // dead children are not found
    };
    FrameLoop::Step(1.0 / 60);
    // The victim was created before the killer but its Update in that frame ran first; after the
    // destroy it gets no LateUpdate, only its end-of-frame teardown.
    auto ev = Take();
    V victimEvents;
    for (auto& e : ev)
        if (e.starts_with("victim:")) victimEvents.push_back(e);
    EXPECT_EQ(victimEvents, (V{"victim:Awake", "victim:OnEnable", "victim:Start", "victim:Update",
                               "victim:OnDisable", "victim:OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->Find("victim"), nullptr);
    // Just the killer's probe is left.
    EXPECT_EQ(World::behaviourCount(), 1u);
}

TEST_F(Lifecycle, DestroyedInSameFrameAsParentIsFreedOnce) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Probe>();
    Take();
    Destroy(child);
    Destroy(parent);
    // The child is now due for destruction both by itself and through its parent, and the parent
    // has been passed twice; the hooks must still run once.
    Destroy(parent);
    FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(Take(), (V{"child:OnDisable", "child:OnDestroy"}));
}

TEST_F(Lifecycle, DestroyComponentOnly) {
    GameObject* a = GameObject::Create("a");
    auto* p = a->AddComponent<Probe>();
    Take();
    Destroy(p);
    // Lookups stop finding the component at once, although its hooks wait for the end of the
    // frame.
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    FrameLoop::Step(1.0 / 60);
    EXPECT_EQ(Take(), (V{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_TRUE(a->alive());
    EXPECT_EQ(a->components().size(), 1u);  // the transform stays
}

TEST_F(Lifecycle, ActivationPropagatesToChildrenAndKeepsChildFlags) {
    GameObject* root = GameObject::Create("root");
    GameObject* on = GameObject::Create("on", root);
    GameObject* off = GameObject::Create("off", root);
    // Switched off before it gets a probe, so that probe has not woken yet and logs nothing when
    // the root goes off or on.
    off->SetActive(false);
    on->AddComponent<Probe>();
    off->AddComponent<Probe>();
    Take();
    root->SetActive(false);
    EXPECT_EQ(Take(), (V{"on:OnDisable"}));
    EXPECT_FALSE(on->activeInHierarchy());
    EXPECT_TRUE(on->activeSelf());
    root->SetActive(true);
    EXPECT_EQ(Take(), (V{"on:OnEnable"}));
    EXPECT_FALSE(off->activeInHierarchy());
    off->SetActive(true);
    // The first activation is also the first time this probe wakes, hence Awake here but not for
    // "on" above.
    EXPECT_EQ(Take(), (V{"off:Awake", "off:OnEnable"}));
}

TEST_F(Lifecycle, ReparentingUnderInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>();
    Take();
    // The object's own flag is not touched; the inactive parent alone turns it off, and leaving
    // that parent turns it on again.
    a->SetParent(hidden);
    EXPECT_EQ(Take(), (V{"a:OnDisable"}));
    a->SetParent(nullptr);
    EXPECT_EQ(Take(), (V{"a:OnEnable"}));
}

}  // namespace
