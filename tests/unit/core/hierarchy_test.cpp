/*
 * Builds small trees of game objects and checks how lookups, reordering, parent changes and
 * transforms behave in them. The lookup tests share one tree whose components carry numbers, so a
 * result and its order can be compared as a plain list. The transform tests set local values and
 * read world values back, or the reverse, with a small tolerance. The world is reset before and
 * after each test, because objects made here belong to it and searches by type look through all of
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

class Tag : public Behaviour {
public:
    int id = 0;
};
// Derives from Tag, so a lookup for Tag finds it too, while a lookup for OtherTag passes plain
// tags over.
class OtherTag : public Tag {};

class Hierarchy : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// root
//   a (tag 1)
//     a1 (inactive, tag 2)
//       a1x (tag 3)
//   b (OtherTag 4, tag 5)
GameObject* BuildTree() {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root);
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* a1x = GameObject::Create("a1x", a1);
    GameObject* b = GameObject::Create("b", root);
    a->AddComponent<Tag>()->id = 1;
    a1->AddComponent<Tag>()->id = 2;
    a1x->AddComponent<Tag>()->id = 3;
    b->AddComponent<OtherTag>()->id = 4;
    b->AddComponent<Tag>()->id = 5;
    // Switched off last, after its child has been added. The child a1x stays active in itself and
    // is inactive only through a1, which is the case the lookups need.
    a1->SetActive(false);
    return root;
}

std::vector<int> Ids(const std::vector<Tag*>& tags) {
    std::vector<int> out;
    for (Tag* t : tags) out.push_back(t->id);
    return out;
}

TEST_F(Hierarchy, LookupsGoDepthFirstAndSkipInactiveUnlessAsked) {
    GameObject* root = BuildTree();
    // The inactive a1 hides its whole branch, so 2 and 3 are both missing. On b the two components
    // come in the order they were added.
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Tag>()), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Tag>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(root->GetComponentInChildren<OtherTag>()->id, 4);
    EXPECT_EQ(root->Find("a/a1/a1x")->GetComponentInChildren<Tag>(), nullptr);  // inactive through a1
    EXPECT_EQ(root->Find("a/a1/a1x")->GetComponentInChildren<Tag>(true)->id, 3);
    EXPECT_EQ(root->Find("a/a1/a1x")->GetComponentInParent<Tag>()->id, 1);  // inactive ones are passed over
    // The search upwards begins with the object itself, and of two matches on it the first one
    // added wins.
    EXPECT_EQ(root->Find("b")->GetComponentInParent<Tag>()->id, 4);
    EXPECT_EQ(root->Find("a/missing"), nullptr);
    EXPECT_EQ(root->Find("a1"), nullptr);  // a path from this object, not a search
    EXPECT_EQ(FindObjectOfType<OtherTag>()->id, 4);
    EXPECT_EQ(Ids(FindObjectsOfType<Tag>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    // A scene's path starts with the name of a root, unlike a path from an object, which starts
    // with a child.
    EXPECT_EQ(SceneManager::GetActiveScene()->Find("root/a/a1")->name(), "a1");
}

TEST_F(Hierarchy, SiblingOrderAndReparenting) {
    GameObject* root = BuildTree();
    GameObject* b = root->Find("b");
    b->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), b);
    // Lookup order follows sibling order: with b moved to the front its 4 and 5 come before the 1
    // on a.
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Tag>()), (std::vector<int>{4, 5, 1}));
    GameObject* a1x = root->Find("a/a1/a1x");
    a1x->SetParent(b);
    // It was inactive only because of a1, so moving it under the active b makes it active without
    // a call to SetActive.
    EXPECT_TRUE(a1x->activeInHierarchy());
    EXPECT_EQ(b->GetChild(0), a1x);
    Log::Capture log;
    // By now a1x is under b, which is under root, so this would make root its own ancestor. The
    // call logs one error and leaves root without a parent.
    root->SetParent(a1x);  // a cycle is refused
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(Hierarchy, WorldTransformsComposeAndSurviveReparenting) {
    GameObject* p = GameObject::Create("p");
    p->transform()->SetLocalPosition({10, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    p->transform()->SetLocalScale({2, 2, 1});
    GameObject* c = GameObject::Create("c", p);
    c->transform()->SetLocalPosition({1, 0, 0});
    // Doubling (1, 0, 0) gives (2, 0, 0), the quarter turn makes it (0, 2, 0), and adding the
    // parent's (10, 0, 0) gives (10, 2, 0). Another order of steps would give another point.
    ExpectNear(c->transform()->position(), {10, 2, 0});  // scaled, then turned a quarter left
    ExpectNear(p->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});
    c->transform()->SetPosition({0, 0, 0});
    ExpectNear(c->transform()->position(), {0, 0, 0});

    GameObject* q = GameObject::Create("q");
    q->transform()->SetLocalPosition({-5, 5, 0});
    // Passing true keeps the world pose, so the local values are worked out again: (0, 0, 0) less
    // q's (-5, 5, 0) is (5, -5, 0), and the scale of 2 taken from p is kept. Passing false below
    // does the opposite and keeps the local numbers.
    c->SetParent(q, true);
    ExpectNear(c->transform()->position(), {0, 0, 0});
    ExpectNear(c->transform()->localPosition(), {5, -5, 0});
    ExpectNear(c->transform()->lossyScale(), {2, 2, 1});
    c->SetParent(p, false);
    ExpectNear(c->transform()->localPosition(), {5, -5, 0});
}

TEST_F(Hierarchy, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 270}, {30, 45, 60}, {10, 200, 350}, {89, 0, 0}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        // Different angles can describe the same rotation, so the test compares where each turns
        // one point instead of the angles. The point has three different parts, so a mixed-up axis
        // shows.
        Vector3 probe{0.3f, 0.5f, 0.7f};
        ExpectNear(q * probe, back * probe);
    }
    // For a plain turn about z the angles themselves must come back, not just an equal rotation.
    Vector3 z = Quaternion::Euler({0, 0, 90}).EulerAngles();
    ExpectNear(z, {0, 0, 90});
}

TEST_F(Hierarchy, TypeNamesPreferRegisteredNames) {
    // Both names are written with a dot where C++ has two colons, and the namespace is kept.
    EXPECT_EQ(TypeName<Tag>(), "(anonymous namespace).Tag");
    EXPECT_EQ(TypeName<Transform>(), "engine.Transform");
}

}  // namespace
