/*
 * Checks what physics queries answer right after objects are set up, with no frame stepped in
 * between. It covers the world bounds of 2D colliders, point lookups in 2D, and rays against 3D
 * boxes. The last test builds colliders by type name through the component registry and fills them
 * from JSON fields, the way authored data does. Many scenes include disabled, inactive or
 * destroyed objects placed where they would change the answer if a query counted them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/FrameLoop.h"

using namespace engine;

namespace {

class Queries : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
};

// The x and y of a Rect are its lower corner, not its centre. The small tolerance absorbs rounding
// from scaling and turning.
void ExpectRect(const Rect& r, Rect want) {
    EXPECT_NEAR(r.x, want.x, 1e-5f);
    EXPECT_NEAR(r.y, want.y, 1e-5f);
    EXPECT_NEAR(r.width, want.width, 1e-5f);
    EXPECT_NEAR(r.height, want.height, 1e-5f);
}

struct ShapeCase {
    const char* name;
    Vector3 parentScale;
    float parentAngle;  // degrees about z
    Vector3 position;   // local, under the parent at the origin
    Vector3 scale;      // local
    bool circle;
    Rect want;
};

// The offset is scaled with its sign, the size without it. In the flipped case the offset 1
// becomes -2, the centre 3 - 2 = 1 and the width 2, so the box starts at x = 0. Under the parent
// scaled by 2 the position becomes 2 and the offset 2, which puts the centre at 4 and the left
// edge at 3. A circle takes the larger absolute scale: 0.5 times 3 gives radius 1.5.
TEST_F(Queries, WorldShapeFollowsOffsetScaleAndTurn) {
    // Box: size (1, 2), offset (1, 0). Circle: radius 0.5, same offset.
    const ShapeCase cases[] = {
        {"box plain", {1, 1, 1}, 0, {3, 4, 0}, {1, 1, 1}, false, {3.5f, 3, 1, 2}},
        {"box scaled", {1, 1, 1}, 0, {3, 4, 0}, {2, 1, 1}, false, {4, 3, 2, 2}},
        {"box flipped", {1, 1, 1}, 0, {3, 4, 0}, {-2, 1, 1}, false, {0, 3, 2, 2}},
        {"box under scaled parent", {2, 2, 1}, 0, {1, 0, 0}, {1, 0.5f, 1}, false, {3, -1, 2, 2}},
        // The offset turns with the parent; the box does not.
        {"box under turned parent", {1, 1, 1}, 90, {0, 0, 0}, {1, 1, 1}, false, {-0.5f, 0, 1, 2}},
        {"circle larger axis", {1, 1, 1}, 0, {0, 0, 0}, {1, -3, 1}, true, {-0.5f, -1.5f, 3, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetLocalScale(c.parentScale);
        parent->transform()->SetLocalEulerAngles({0, 0, c.parentAngle});
        GameObject* g = GameObject::Create("g", parent);
        g->transform()->SetLocalPosition(c.position);
        g->transform()->SetLocalScale(c.scale);
        Collider2D* col;
        if (c.circle) {
            col = g->AddComponent<CircleCollider2D>();
        } else {
            auto* box = g->AddComponent<BoxCollider2D>();
            box->SetSize({1, 2});
            col = box;
        }
        col->SetOffset({1, 0});
        ExpectRect(col->bounds(), c.want);
        Destroy(parent);
    }
}

// Unlike contacts, where touching does not count, a point exactly on an edge or corner is a hit
// here.
TEST_F(Queries, OverlapPointFindsLiveCollidersInCreationOrder) {
    // The return type is spelled out because the two branches return pointers to different
    // collider classes.
    auto make = [](const char* name, Vector2 at, bool circle) -> Collider2D* {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetLocalPosition(at);
        if (circle) return g->AddComponent<CircleCollider2D>();  // radius 0.5
        return g->AddComponent<BoxCollider2D>();                 // 1 x 1
    };
    Collider2D* box = make("box", {0, 0}, false);
    Collider2D* circle = make("circle", {0.5f, 0.5f}, true);
    // Point lookups report triggers along with solid colliders.
    circle->SetIsTrigger(true);
    Collider2D* off = make("off", {0, 0}, false);
    // This box and the next two cover the probe point (0.3, 0.3), so each would show up in the
    // first result if it were not skipped.
    off->SetEnabled(false);
    make("inactive", {0, 0}, false)->gameObject()->SetActive(false);
    Destroy(make("dead", {0, 0}, false)->gameObject());  // reads as gone before it is freed
    Collider2D* late = make("late", {0.2f, 0.2f}, false);

    using C = std::vector<Collider2D*>;
    EXPECT_EQ(Physics2D::OverlapPointAll({0.3f, 0.3f}), (C{box, circle, late}));
    // The single lookup returns the first created of the colliders at the point, the same one that
    // leads the full list.
    EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 0.3f}), box);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, -0.5f}), (C{box}));  // a box's corner counts
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 1}), (C{circle}));   // a circle's edge counts
    // Outside the first box, which ends at 0.5, but inside both the circle and the late box, which
    // reaches 0.7. The circle was created earlier and wins.
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0.6f}), circle);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), nullptr);  // in the circle's bounds, not in it
    EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
}

// Centred on the given point, so a unit box at x = 5 spans 4.5 to 5.5. The collider is returned so
// that a test can still disable, scale or shift it.
BoxCollider* MakeBox(const char* name, Vector3 at, Vector3 size = {1, 1, 1}) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetLocalPosition(at);
    auto* b = g->AddComponent<BoxCollider>();
    b->SetSize(size);
    return b;
}

// For a row that expects no hit the distance is a filler and is not compared.
struct RayCase {
    const char* name;
    Ray ray;
    float maxDistance;
    const char* hit;  // null: no hit
    float distance;
};

// Distances run from the ray origin to the face where the ray enters. The diagonal ray starts at
// (-3, 0, 0) and reaches the underside of the tall box at (0, 3, 0), having gone 3 along both
// axes, hence 3 times the root of 2. A ray starting inside a box ignores that box: from x = 5 the
// next face is at 9.5, which is 4.5 away.
TEST_F(Queries, RaycastHitsTheNearestBoxSeenFromOutside) {
    // Created out of order so that the nearest is neither the first nor the last.
    MakeBox("far", {10, 0, 0});
    MakeBox("near", {5, 0, 0});
    MakeBox("tall", {0, 5, 0}, {1, 4, 1});
    // Its front face at x = 2.5 would be the nearest along the row, so a query that counted
    // disabled boxes would fail the first case.
    MakeBox("off", {3, 0, 0})->SetEnabled(false);
    MakeBox("beyond", {15, 0, 0});
    const float inf = std::numeric_limits<float>::infinity();
    const RayCase cases[] = {
        {"nearest of a row", {{0, 0, 0}, {1, 0, 0}}, inf, "near", 4.5f},
        {"direction is normalised", {{0, 0, 0}, {3, 0, 0}}, inf, "near", 4.5f},
        {"pointing away", {{0, 0, 0}, {-1, 0, 0}}, inf, nullptr, 0},
        {"parallel beside", {{0, 0.6f, 0}, {1, 0, 0}}, inf, nullptr, 0},
        {"diagonal", {{-3, 0, 0}, {1, 1, 0}}, inf, "tall", 3 * std::sqrt(2.0f)},
        {"starting inside passes out", {{5, 0, 0}, {1, 0, 0}}, inf, "far", 4.5f},
        {"on the surface", {{4.5f, 0, 0}, {1, 0, 0}}, inf, "near", 0},
        {"short of max", {{0, 0, 0}, {1, 0, 0}}, 4.4f, nullptr, 0},
        {"exactly at max", {{0, 0, 0}, {1, 0, 0}}, 4.5f, "near", 4.5f},
        {"zero direction", {{0, 0, 0}, {0, 0, 0}}, inf, nullptr, 0},
        {"along z", {{5, 0, -10}, {0, 0, 1}}, inf, "near", 9.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        bool got = Physics::Raycast(c.ray, hit, c.maxDistance);
        ASSERT_EQ(got, c.hit != nullptr);
        // The hit is examined only after a successful cast.
        if (!got) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        Vector3 want = c.ray.GetPoint(c.distance);
        EXPECT_NEAR(hit.point.x, want.x, 1e-5f);
        EXPECT_NEAR(hit.point.y, want.y, 1e-5f);
        EXPECT_NEAR(hit.point.z, want.z, 1e-5f);
    }
}

// The far box is created first yet must come second, so the order has to come from distance and
// not from creation.
TEST_F(Queries, RaycastAllNearestFirstOnScaledBoxes) {
    MakeBox("far", {10, 0, 0});
    BoxCollider* scaled = MakeBox("scaled", {5, 0, 0});
    scaled->transform()->SetLocalScale({2, 1, 1});
    // The centre is scaled along with the box: 5 + 2 * 1 = 7, with a width of 2.
    scaled->SetCenter({1, 0, 0});  // world centre 7, spans 6..8
    MakeBox("inactive", {2, 0, 0})->gameObject()->SetActive(false);
    std::vector<RaycastHit> hits = Physics::RaycastAll({{0, 0, 0}, {1, 0, 0}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, scaled);
    EXPECT_NEAR(hits[0].distance, 6, 1e-5f);
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-5f);
    // A limit of 7 keeps the box entered at 6 and drops the one at 9.5.
    EXPECT_EQ(Physics::RaycastAll({{0, 0, 0}, {1, 0, 0}}, 7).size(), 1u);
}

// Authored files name the types and their fields.
TEST_F(Queries, CollidersReadAuthoredFields) {
    struct Case {
        const char* type;
        // Must be a JSON object, since the loop below looks up a field description by each key.
        Json fields;
        std::function<void(Component&)> check;
    };
    const Case cases[] = {
        {"BoxCollider2D",
         {{"offset", {1, 2}}, {"size", {3, 4}}, {"isTrigger", true}, {"enabled", false}},
         [](Component& c) {
             // A cast to a reference throws if the registry made another type, so a wrong factory
             // fails the test here.
             auto& b = dynamic_cast<BoxCollider2D&>(c);
             EXPECT_EQ(b.offset(), (Vector2{1, 2}));
             EXPECT_EQ(b.size(), (Vector2{3, 4}));
             EXPECT_TRUE(b.isTrigger());
             EXPECT_FALSE(b.enabled());
         }},
        {"CircleCollider2D",
         {{"offset", {0, 1}}, {"radius", 2}, {"isTrigger", true}},
         [](Component& c) {
             auto& b = dynamic_cast<CircleCollider2D&>(c);
             EXPECT_EQ(b.offset(), (Vector2{0, 1}));
             EXPECT_EQ(b.radius(), 2);
             EXPECT_TRUE(b.isTrigger());
         }},
        {"BoxCollider",
         {{"center", {1, 2, 3}}, {"size", {4, 5, 6}}},
         [](Component& c) {
             auto& b = dynamic_cast<BoxCollider&>(c);
             EXPECT_EQ(b.center(), (Vector3{1, 2, 3}));
             EXPECT_EQ(b.size(), (Vector3{4, 5, 6}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const ComponentType* type = ComponentRegistry::Get().Find(c.type);
        ASSERT_NE(type, nullptr);
        GameObject* g = GameObject::Create("g");
        // The registry makes the component detached; the object takes it before its fields are
        // read, so reading works on an attached component.
        Component* made = g->AddComponent(type->make());
        ReadContext ctx("test");
        for (auto it = c.fields.begin(); it != c.fields.end(); ++it) {
            const FieldDesc* f = type->FindField(it.key());
            // Stops the test on an unknown field name, because the description is used on the next
            // line.
            ASSERT_NE(f, nullptr) << it.key();
            EXPECT_TRUE(f->read(*made, *it, ctx)) << ctx.error();
        }
        c.check(*made);
    }
}

}  // namespace
