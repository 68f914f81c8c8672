/*
 * Checks how the stage camera is placed, follows the head cat, glides, shakes and carries the edge
 * colliders. The tests put a probe head on a tile, initialise the camera, move the head and step
 * frames of fixed length to see where the camera goes. Following aims at the head's tile held
 * inside a box derived from the stage, while an explicit glide or a shake takes the camera out of
 * following. The cat and map managers and the aspect ratio have to be in place before the camera
 * is initialised.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/GameData.h"
#include "game/stage/CameraManager.h"
#include "game/stage/CatManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/MapManager.h"
#include "tests/unit/stage/SceneManagers.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A head cat that stands where the test puts it.
class ProbeHead : public HeadCat {
public:
    // Writes the coordinate directly, so the head jumps with no train or tic involved.
    void Put(Vector2 coord) { _curCoord = coord; }
};

// The shipped stage camera, a head on a tile, frames of 1/60 s.
class CameraManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        head = engine::GameObject::Create("Head")->AddComponent<ProbeHead>();
        // The camera follows the head registered here, so this comes before its Init.
        SceneManagerOf<CatManager>()->headCat = head;
        AddSceneManager<MapManager>();
        auto* prefab = engine::Resources::Load<engine::Prefab>("Camera/StageCamera");
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* obj = engine::Instantiate(prefab);
        // 0.5625 is 9:16, a portrait screen. The aspect is fixed before Init because the view's
        // half width is computed from it.
        obj->GetComponent<engine::Camera>()->SetAspect(0.5625f);
        cam = obj->GetComponent<CameraManager>();
        ASSERT_NE(cam, nullptr);
    }
    void TearDown() override {
        // Instances go before the resources they were built from.
        engine::World::Reset();
        engine::Resources::UnloadAll();
    }

    void Start(Vector2 headCoord) {
        head->Put(headCoord);
        // Runs after the head is placed, because Init puts the camera straight onto the head's
        // tile.
        cam->Init();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::Step(1.0 / 60.0);
    }
    Vector3 Pos() const { return cam->transform()->position(); }
    // The default tolerance absorbs float rounding over many frames; a wider one is passed where a
    // glide is sampled on its way.
    static void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
        EXPECT_NEAR(a.z, b.z, tol);
    }

    ProbeHead* head = nullptr;
    CameraManager* cam = nullptr;
};

TEST_F(CameraManagerTest, JumpsOntoTheHeadThenClosesOnTheBoxWithoutPassingIt) {
    Start({1.5f, 2.5f});
    ExpectNear(Pos(), {1.5f, 2.5f, -10});
    // lastPos is the target after it is held to the box. The head at (1.5, 2.5) lies outside, so
    // the target becomes the box's lower left corner, (3.5, 7).
    ExpectNear(cam->lastPos, {3.5f, 7, -10});

    // Far from the head the glide restarts each frame: each frame closes 2.5 x 1/60 of the gap.
    Frames(1);
    // A glide takes 0.4 s, so one frame covers (1/60) / 0.4 = 2.5/60 of the gap. From 1.5 towards
    // 3.5 that gives about 1.583, and from 2.5 towards 7 it gives 2.6875.
    const float share = 2.5f / 60;
    ExpectNear(Pos(), {1.5f + 2 * share, 2.5f + 4.5f * share, -10});
    Vector3 last = Pos();
    // Because each frame takes a share of what is left, the gap shrinks by about 4% a frame and
    // never changes sign. The loop checks just that: no step back, and no step past the target.
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        Vector3 p = Pos();
        ASSERT_GE(p.x, last.x);
        ASSERT_GE(p.y, last.y);
        ASSERT_LE(p.x, 3.5f);
        ASSERT_LE(p.y, 7.0f);
        last = p;
    }
    ExpectNear(Pos(), {3.5f, 7, -10});
    EXPECT_EQ(cam->curState, CameraManager::State::Normal);
}

// On a stage smaller than the box the view keeps to the ground: never past the stage's sides,
// and its top just under the top panel, whichever tile the head is on.
TEST_F(CameraManagerTest, KeepsTheViewOnTheStagesGround) {
    StageInfo& info = GameData::Instance()->stageInfo;
    // The limits have to be written before Start, since Init works out the target from them.
    info.limitLeftDown = {0, 0};
    info.limitRightUp = {11, 11};
    for (Vector2 at : {Vector2{1.5f, 2.5f}, Vector2{10.5f, 10.5f}, Vector2{5.5f, 5.5f}}) {
        SCOPED_TRACE(at.x);
        Start(at);
        // Half sizes: the visible area reaches w and h to either side of the camera's centre.
        const float w = cam->width, h = cam->height;
        EXPECT_GE(cam->lastPos.x - w, -1e-4f);
        EXPECT_LE(cam->lastPos.x + w, 11 + 1e-4f);
        EXPECT_GE(cam->lastPos.y - h, -0.2f) << "the stage's bottom row shows";
        // The view's top is expected 1.7 above the 11-unit stage, at about 12.7, for low and high
        // heads alike.
        EXPECT_NEAR(cam->lastPos.y + h, 11 + 1.7f, 0.2f) << "no band between the top panel and the map";
    }
}

TEST_F(CameraManagerTest, RestsWithinOneUnitAndCatchesUpBeyondIt) {
    Start({6.5f, 8.5f});
    // The head is inside the box here, so camera and head coincide and the distances below are
    // measured from (6.5, 8.5).
    Frames(30);
    ExpectNear(Pos(), {6.5f, 8.5f, -10});

    head->Put({7.5f, 8.5f});  // exactly one unit: not far enough
    Frames(30);
    ExpectNear(Pos(), {6.5f, 8.5f, -10});

    // Two units away starts the following, and it then runs all the way to the head rather than
    // stopping once it is within one unit again.
    head->Put({8.5f, 8.5f});
    Frames(2);
    EXPECT_GT(Pos().x, 6.5f);
    Frames(120);
    ExpectNear(Pos(), {8.5f, 8.5f, -10});

    head->Put({20.5f, 8.5f});  // beyond the box: rests on its right edge
    // The head stays eight units beyond the edge at 12.5, yet the camera comes to rest there.
    Frames(600);
    ExpectNear(Pos(), {12.5f, 8.5f, -10});
}

TEST_F(CameraManagerTest, SetPosGlidesThereInAFullGlideAndStaysForGood) {
    Start({6.5f, 8.5f});
    Frames(30);
    cam->SetPos({14, 3, 0});  // not held to the box
    // Twelve frames are half of the 0.4 s glide, so the camera is midway: x (6.5 + 14) / 2 = 10.25
    // and y (8.5 + 3) / 2 = 5.75. Depth stays at -10 although the call passes 0.
    Frames(12);
    ExpectNear(Pos(), {10.25f, 5.75f, -10}, 0.01f);
    // 25 frames in total, one more than the glide needs. The change to Freeze is checked one frame
    // later still.
    Frames(13);
    ExpectNear(Pos(), {14, 3, -10});
    Frames(1);
    EXPECT_EQ(cam->curState, CameraManager::State::Freeze);

    head->Put({4.5f, 9.5f});
    Frames(60);
    ExpectNear(Pos(), {14, 3, -10});
    EXPECT_EQ(cam->curState, CameraManager::State::Freeze);
}

TEST_F(CameraManagerTest, ShakesSettleWhereTheyStartedAndStopTheFollowing) {
    Start({6.5f, 8.5f});
    Frames(30);
    const Vector3 rest = Pos();

    cam->Shakeing();
    EXPECT_EQ(cam->curState, CameraManager::State::Shaking);
    // The shake starts 0.2 to the side of the resting place and works back to it.
    ExpectNear(cam->shaking->_fromPosition, rest + Vector3{0.2f, 0, 0});
    Frames(1);
    EXPECT_NE(Pos().x, rest.x);
    EXPECT_EQ(Pos().y, rest.y);
    // Three units off would normally start the following, so coming back to rest shows that it has
    // stopped.
    head->Put({9.5f, 8.5f});
    Frames(60);
    ExpectNear(Pos(), rest);

    // The vertical shake waits 0.17 s before it moves.
    cam->UpDownShakeing();
    ExpectNear(cam->shaking->_fromPosition, rest + Vector3{0, 0.2f, 0});
    // Nine frames are 0.15 s, still inside the wait; three more make 0.2 s, just past it.
    Frames(9);
    EXPECT_FALSE(cam->shaking->isPlay());
    ExpectNear(Pos(), rest);
    Frames(3);
    EXPECT_TRUE(cam->shaking->isPlay());
    EXPECT_NE(Pos().y, rest.y);
    EXPECT_EQ(Pos().x, rest.x);
    Frames(60);
    ExpectNear(Pos(), rest);
    // The state does not return to Normal when a shake ends.
    EXPECT_EQ(cam->curState, CameraManager::State::Shaking);
}

TEST_F(CameraManagerTest, EdgeCollidersFrameTheViewInTheStagePlane) {
    Start({6.5f, 8.5f});
    const float size = cam->GetComponent<engine::Camera>()->orthographicSize();
    // The orthographic size is half the view's height, so height and width here are half extents.
    EXPECT_FLOAT_EQ(cam->height, size);
    EXPECT_FLOAT_EQ(cam->width, size * 0.5625f);
    ASSERT_GE(cam->colliders.size(), 4u);
    const float h = cam->height, w = cam->width;
    const struct {
        Vector3 pos, scale;
    } expected[4] = {{{0, h - 2, 0}, {2 * w, 1, 1}},
                     {{0, -h, 0}, {2 * w, 1, 1}},
                     {{-w, 0, 0}, {1, 2 * h, 1}},
                     {{w, 0, 0}, {1, 2 * h, 1}}};
    // The order is fixed as top, bottom, left, right. The top one sits two units below the view's
    // upper border, the others on their borders.
    for (int i = 0; i < 4; ++i) {
        ExpectNear(cam->colliders[i]->transform()->localPosition(), expected[i].pos);
        ExpectNear(cam->colliders[i]->transform()->localScale(), expected[i].scale);
    }

    // A ray from the head across the stage plane leaves the view through the matching edge.
    engine::RaycastHit hit;
    // The camera stands at z -10 and the ray runs at z 0, so a hit also shows that the colliders
    // reach the stage plane.
    ASSERT_TRUE(engine::Physics::Raycast({{6.5f, 8.5f, 0}, {1, 0, 0}}, hit));
    EXPECT_EQ(hit.collider, cam->colliders[3].get());
    EXPECT_NEAR(hit.point.x, 6.5f + w, 1e-4f);  // on the edge itself, so a mark hugs the border
    ASSERT_TRUE(engine::Physics::Raycast({{6.5f, 8.5f, 0}, {0, 1, 0}}, hit));
    EXPECT_EQ(hit.collider, cam->colliders[0].get());
    EXPECT_NEAR(hit.point.y, 8.5f + h - 2, 1e-4f);
}

}  // namespace
