/*
 * Loads prefab files, builds objects from them and compares the result with what the files
 * describe: hierarchy, transforms, component fields, references between objects, nested prefabs
 * and clones. Control runs from Resources::Load, which checks a file by building it detached, to
 * Instantiate, which makes the live copy, resolves its references and then wakes its components.
 * Probe components append to the global gAwakes when they wake, so tests can tell both what woke
 * and what was already in place by then. Failed loads must leave one error line and no objects,
 * scenes or awakes behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "test_components.h"

using namespace engine;
using restest::Fields;
using restest::gAwakes;
using restest::Mood;
using restest::Probe;
using restest::TestRect;

namespace {

// Compares within 1e-4 per component, for positions that have passed through a rotated and scaled
// parent and carry rounding errors that an exact comparison would reject.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Gives each test an empty world and an empty awake list, and unloads all resources afterwards so
// that the next test reads its files anew.
class Prefabs : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Resources::SetRoot(PURRADE_TEST_DATA_DIR "/resources");
        // The list is global and tests compare it as a whole, so entries left by an earlier test
        // would break them.
        gAwakes.clear();
    }
    void TearDown() override {
        // Objects go before the prefabs they were built from, because an instance stays tied to
        // its prefab: cloning it goes back to the file.
        World::Reset();
        Resources::UnloadAll();
    }
    // Loads a prefab and records a failure if there is none, but still returns null. The check
    // cannot be an ASSERT, which returns without a value and so works only in void functions; a
    // test that wants to stop has to assert on the result itself.
    static Prefab* Load(const std::string& path) {
        Prefab* p = Resources::Load<Prefab>(path);
        EXPECT_NE(p, nullptr) << path;
        return p;
    }
};

TEST_F(Prefabs, BuildsTheTreeWithEveryKindOfField) {
    Prefab* prefab = Load("Prefabs/Cat");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(World::behaviourCount(), 0u);  // the build that checked the file left nothing behind

    GameObject* cat = Instantiate(prefab);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->name(), "Cat");
    EXPECT_EQ(cat->scene(), SceneManager::GetActiveScene());
    ASSERT_EQ(cat->childCount(), 2u);
    GameObject* body = cat->GetChild(0);
    GameObject* tail = cat->GetChild(1);
    GameObject* face = cat->Find("Body/Face");
    EXPECT_EQ(body->name(), "Body");
    EXPECT_EQ(tail->name(), "Tail");
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_TRUE(tail->activeInHierarchy());

    Transform* t = cat->transform();
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(t->localEulerAngles(), Vector3(0, 0, 90));
    EXPECT_EQ(t->localScale(), Vector3(2, 3, 1));  // two numbers leave z at its default
    EXPECT_EQ(body->transform()->localPosition(), Vector3(0, 1, 0));

    auto* f = cat->GetComponent<Fields>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->count, 7);
    EXPECT_FLOAT_EQ(f->speed, 1.5f);
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->label, "nya");
    EXPECT_EQ(f->offset, Vector2(0.5f, -1));
    EXPECT_EQ(f->target, Vector3(1, 0, 4));
    // The two enum fields are written differently: this one takes a whole number, the next one a
    // name, and each refuses what it does not take, as the broken files below show.
    EXPECT_EQ(f->mood, Mood::Sleepy);
    EXPECT_EQ(f->namedMood, Mood::Happy);
    EXPECT_EQ(f->list, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f->points, (std::vector<Vector2>{{1, 2}, {3, 4}}));
    // References are written as object paths from the root, here "Body/Face". A field that wants a
    // component, like the next one, gets the component found on the object at its path.
    EXPECT_EQ(f->other.get(), face);
    EXPECT_EQ(f->probe.get(), tail->GetComponent<Probe>());

    auto* faceProbe = face->GetComponent<Probe>();
    EXPECT_FALSE(faceProbe->enabled());
    EXPECT_EQ(faceProbe->target.get(), body);
    EXPECT_EQ(tail->GetComponent<Probe>()->target.get(), cat);  // "" names the root

    // Each copy refers to its own objects.
    GameObject* second = Instantiate(prefab);
    EXPECT_EQ(second->GetComponent<Fields>()->other.get(), second->Find("Body/Face"));
    // Resolving the second copy's references must not redirect those of the first.
    EXPECT_EQ(f->other.get(), face);
}

TEST_F(Prefabs, AwakeSeesEveryFieldAndReference) {
    Prefab* prefab = Load("Prefabs/Cat");
    EXPECT_TRUE(gAwakes.empty());  // loading builds the tree detached: nothing wakes
    Instantiate(prefab);
    // Tail's target is the root, whose Fields count is already 7; Face is under an inactive Body.
    EXPECT_EQ(gAwakes, (std::vector<std::string>{"Tail:Cat:7"}));
}

TEST_F(Prefabs, PlacedPrefabsTakeOverridesAndResolveInside) {
    GameObject* cart = Instantiate(Load("Prefabs/Cart"));
    ASSERT_NE(cart, nullptr);
    ASSERT_EQ(cart->childCount(), 3u);
    struct Expect {
        const char* name;
        Vector3 position;
        bool active;
    };
    // The three children place the same wheel prefab. The first two override its name and
    // position, the second is also switched off, and the third keeps the prefab's own name and its
    // position of (0, -1, 0).
    const Expect wheels[] = {
        {"Front", {1, -1, 0}, true}, {"Rear", {-1, -1, 0}, false}, {"Wheel", {0, -1, 0}, true}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(wheels[i].name);
        GameObject* w = cart->GetChild(i);
        EXPECT_EQ(w->name(), wheels[i].name);
        EXPECT_EQ(w->transform()->localPosition(), wheels[i].position);
        EXPECT_EQ(w->activeSelf(), wheels[i].active);
        GameObject* hub = w->Find("Hub");
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
        EXPECT_EQ(w->GetComponent<Probe>()->target.get(), hub);  // inner paths start at the instance
    }
    auto* f = cart->GetComponent<Fields>();
    // The cart's own references can reach inside a placed prefab, and their paths use the
    // overriding name "Rear", not the "Wheel" of the wheel's file.
    EXPECT_EQ(f->other.get(), cart->Find("Rear/Hub"));
    EXPECT_EQ(f->probe.get(), cart->Find("Front")->GetComponent<Probe>());
    // "Rear" is missing because it is inactive and its probe does not wake; the other two wake in
    // child order. The -1 stands where a count would be if the target hub had Fields.
    EXPECT_EQ(gAwakes, (std::vector<std::string>{"Front:Hub:-1", "Wheel:Hub:-1"}));
}

// Feeds the loader one broken file after another and checks both the message and that nothing was
// left behind.
TEST_F(Prefabs, BrokenFilesReportOneLineAndLoadNothing) {
    struct Case {
        const char* path;
        const char* line;
    };
    // Each line is matched as a substring, so a case may give just the start of its message.
    // Places are paths into the JSON with indices from 0, so /children/0/components/1/speed is a
    // field of the first child's second component. For the cycle of two files the error appears in
    // the second one, CycleB, because its reference back to CycleA is the one that closes the
    // loop.
    const Case cases[] = {
        {"Bad/NotJson", "Bad/NotJson.prefab.json: /: not valid JSON: parse error at line 4, column 1"},
        {"Bad/UnknownType",
         "Bad/UnknownType.prefab.json: /children/0/components/0/type: unknown component type 'Test.Nope'"},
        {"Bad/UnknownField", "Bad/UnknownField.prefab.json: /components/0/speedd: Test.Fields has no field"},
        {"Bad/EnabledOnPlain",
         "Bad/EnabledOnPlain.prefab.json: /components/0/enabled: Test.Fields has no field"},
        {"Bad/WrongType", "Bad/WrongType.prefab.json: /children/0/components/1/speed: expected a number"},
        {"Bad/WrongEnumName",
         "Bad/WrongEnumName.prefab.json: /components/0/namedMood: unknown value 'Grumpy'"},
        {"Bad/NameForPlainEnum",
         "Bad/NameForPlainEnum.prefab.json: /components/0/mood: expected a whole number"},
        {"Bad/WrongListItem", "Bad/WrongListItem.prefab.json: /components/0/list/2: expected a whole number"},
        {"Bad/MissingRef", "Bad/MissingRef.prefab.json: /components/0/other: no object at path 'Y/Nope'"},
        {"Bad/RefWithoutComponent",
         "Bad/RefWithoutComponent.prefab.json: /components/0/probe: the object at 'Y'"},
        {"Bad/UnknownKey", "Bad/UnknownKey.prefab.json: /children/0/colour: unknown key 'colour'"},
        {"Bad/BadTransform", "Bad/BadTransform.prefab.json: /transform/position: wrong number of components"},
        {"Bad/BadActive", "Bad/BadActive.prefab.json: /active: expected true or false"},
        {"Bad/BadRect", "Bad/BadRect.prefab.json: /children/0/testRect/size: expected an array of numbers"},
        {"Bad/PlacesMissing", "Bad/PlacesMissing.prefab.json: /children/0/prefab: no prefab 'Prefabs/Nope'"},
        // The fault is reported where it is, in the placed file.
        {"Bad/PlacesBroken", "Bad/WrongType.prefab.json: /children/0/components/1/speed: expected a number"},
        {"Bad/PlacedWithComponents",
         "Bad/PlacedWithComponents.prefab.json: /children/0/components: a placed prefab takes no"},
        {"Bad/CycleA",
         "Bad/CycleB.prefab.json: /children/1/prefab: prefab instance cycle: Bad/CycleA -> Bad/CycleB -> "
         "Bad/CycleA"},
        {"Bad/Self", "Bad/Self.prefab.json: /children/0/prefab: prefab instance cycle: Bad/Self -> Bad/Self"},
        // Numbers no double holds, or that the field's type does not.
        {"Bad/HugeNumber",
         "Bad/HugeNumber.prefab.json: /: not valid JSON: number overflow parsing '1e400' at line 2, column "
         "53"},
        {"Bad/FloatForInt", "Bad/FloatForInt.prefab.json: /components/0/count: number out of range"},
        {"Bad/FloatBeyondFloat",
         "Bad/FloatBeyondFloat.prefab.json: /transform/position: number out of range"},
        // Refused at the first level too deep, before the recursion can exhaust the stack.
        {"Bad/TooDeep", "/children/0/children/0: objects nest deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each case makes the count of one below apply to that file alone.
        Log::Capture log;
        EXPECT_EQ(Resources::Load<Prefab>(c.path), nullptr);
        // One line is required even when the fault lies in a placed prefab's file: the prefab that
        // places it must fail too, without adding a message of its own.
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find(c.line), std::string::npos) << log.errors()[0];
        // Checking a file builds real objects, so a fault found halfway has to take down what was
        // already made. No component, scene or awake may remain.
        EXPECT_EQ(World::behaviourCount(), 0u);
        EXPECT_EQ(SceneManager::sceneCount(), 0u);
        EXPECT_TRUE(gAwakes.empty());
    }
    // A field that loads its own prefab while it is being checked stops instead of recursing.
    {
        Log::Capture log;
        EXPECT_EQ(Resources::Load<Prefab>("Bad/SpawnsSelf"), nullptr);
        // Searches the whole log and does not count errors, so the outer load is free to report a
        // line of its own.
        EXPECT_TRUE(
            log.Contains("Bad/SpawnsSelf.prefab.json: /: the prefab is needed while it is still loading"));
        EXPECT_EQ(World::behaviourCount(), 0u);
    }
    // The deepest nesting taken loads.
    EXPECT_NE(Resources::Load<Prefab>("Prefabs/Deep64"), nullptr);
    // A good prefab placed by a broken one still loads on its own.
    EXPECT_NE(Resources::Load<Prefab>("Prefabs/Wheel"), nullptr);
}

TEST_F(Prefabs, InstantiatePlacesUnderAParentOrInTheWorld) {
    Prefab* wheel = Load("Prefabs/Wheel");
    GameObject* parent = GameObject::Create("Parent");
    // The parent is moved, turned and scaled so that local and world values differ; under a parent
    // at the origin, mixing them up would go unnoticed.
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 2});

    GameObject* kept = Instantiate(wheel, parent);
    EXPECT_EQ(kept->parent(), parent);
    EXPECT_EQ(kept->transform()->localPosition(), Vector3(0, -1, 0));  // the prefab's own, now local

    GameObject* placed = Instantiate(wheel, {3, 4, 0}, Quaternion::Euler({0, 0, 30}), parent);
    // New children are appended, so the wheel kept above is child 0 and this one child 1.
    EXPECT_EQ(parent->GetChild(1), placed);
    ExpectNear(placed->transform()->position(), {3, 4, 0});
    // The requested angle is a world angle: under a parent turned by 90 degrees the wheel's local
    // turn has to be 30 - 90 = -60.
    EXPECT_NEAR(placed->transform()->eulerAngles().z, 30.0f, 1e-3f);
    ExpectNear(placed->GetComponent<Probe>()->awakePosition, {3, 4, 0});  // placed before it woke

    GameObject* loose = Instantiate(wheel, {1, 1, 0}, Quaternion::Identity());
    EXPECT_EQ(loose->parent(), nullptr);
    // Without a parent the object goes into the active scene, the same one in which the parent was
    // created.
    EXPECT_EQ(loose->scene(), parent->scene());
    ExpectNear(loose->transform()->position(), {1, 1, 0});

    // From here on the pointer names a destroyed object, which Instantiate has to refuse as a
    // parent.
    Destroy(parent);
    Log::Capture log;
    EXPECT_EQ(Instantiate(wheel, parent), nullptr);
    EXPECT_EQ(Instantiate(static_cast<const Prefab*>(nullptr)), nullptr);
    // One error for the destroyed parent and one for the null prefab; both calls return null.
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(Prefabs, ClonesRebuildTheirNodeAndMapInnerReferences) {
    GameObject* cat = Instantiate(Load("Prefabs/Cat"));
    GameObject* body = cat->Find("Body");
    // The changes are of two kinds: name, active state and transform, which a clone takes from the
    // live object, and a component field, which it does not. Setting both makes the difference
    // visible below.
    body->SetName("Torso");
    body->SetActive(true);
    body->transform()->SetLocalPosition({5, 6, 0});
    body->GetComponent<Fields>()->count = 99;
    GameObject* holder = GameObject::Create("Holder");

    // The source is a node inside the prefab and not its root, so the clone rebuilds only that
    // part of the tree.
    GameObject* copy = Instantiate(body, holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_EQ(copy->name(), "Torso");
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(5, 6, 0));
    auto* f = copy->GetComponent<Fields>();
    EXPECT_EQ(f->count, 2);                                               // fields come from the file again
    EXPECT_EQ(f->other.get(), copy->Find("Face"));                        // inside the copy: the copy's
    EXPECT_EQ(f->probe.get(), cat->Find("Tail")->GetComponent<Probe>());  // outside: the original's
    EXPECT_EQ(copy->Find("Face")->GetComponent<Probe>()->target.get(), copy);  // the copied object itself

    // A placed prefab's root copies with its inner references, and a whole tree with all of them.
    GameObject* cart = Instantiate(Load("Prefabs/Cart"));
    // The clone goes under the cart itself, which then has four children: three from its file and
    // this one.
    GameObject* front = Instantiate(cart->Find("Front"), cart);
    EXPECT_EQ(front->name(), "Front");
    EXPECT_EQ(front->GetComponent<Probe>()->target.get(), front->Find("Hub"));
    // Cloning a prefab's root builds the tree from the file again, so the extra "Front" under the
    // original is not carried over.
    GameObject* cart2 = Instantiate(cart);
    EXPECT_EQ(cart2->GetComponent<Fields>()->other.get(), cart2->Find("Rear/Hub"));
    EXPECT_EQ(cart2->childCount(), 3u);  // what code added after building is not part of the file

    Log::Capture log;
    // The holder was made in code and has no prefab to be rebuilt from, although it now has a
    // child that came from one. The clone is refused with an error naming the object.
    EXPECT_EQ(Instantiate(holder), nullptr);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("'Holder'"), std::string::npos);
}

TEST_F(Prefabs, AddedObjectKeysReplaceTheTransform) {
    GameObject* panel = Instantiate(Load("Prefabs/Panel"));
    // The prefab's extra object key, "testRect" in the files, swaps the plain Transform for a
    // subclass. The object still has a single transform, so the cast shows whether the swap took
    // place.
    auto* rect = dynamic_cast<TestRect*>(panel->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->size, Vector2(100, 50));
    EXPECT_EQ(rect->localPosition(), Vector3(1, 2, 0));  // the transform values survive the swap

    GameObject* label = panel->Find("Label");
    // This size is set in code on the live label, so the copy can match it only by reading the
    // live transform. Component fields behave differently and come from the file.
    dynamic_cast<TestRect*>(label->transform())->size = {20, 7};
    GameObject* copy = Instantiate(label, panel);
    auto* copied = dynamic_cast<TestRect*>(copy->transform());
    // The copy has to get the subclass as well; with a plain Transform the cast gives null and
    // there would be no size to compare.
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->size, Vector2(20, 7));  // a clone takes the subclass's values too
}

}  // namespace
