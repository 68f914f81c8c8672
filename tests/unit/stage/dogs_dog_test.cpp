/*
 * Plays a dog that runs to the zone the head cat enters, and checks where its figure stands after
 * a number of fixed frames. Moving a cat's transform into a zone makes a trigger contact in the
 * next frame, and the dog then runs its figure there, passing through home if it stands at another
 * zone. curPosNo holds the number of the zone reached and is empty at home. Time advances only
 * through the frame steps, so run times can be counted in frames. The resource root, the time
 * scale and the log echo are global, so changes to them are undone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "game/Tweener/TweenPosition.h"
#include "game/stage/DogObject.h"
#include "game/stage/DogSearchArea.h"
#include "game/stage/HeadCat.h"
#include "game/stage/TailCat.h"

namespace {

using namespace engine;

// A quarter is exact in binary, so adding up frames brings no rounding error.
constexpr double kFrame = 0.25;

// The fixture dog: home at the origin, zones West (-2, 0), North (0, 3) and East (4, 0).
class DogTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // Must come before the Load below, which finds "Dog" under this root.
        Resources::SetRoot(PURRADE_TEST_DATA_DIR "/stage/dogs");
        const Prefab* prefab = Resources::Load<Prefab>("Dog");
        ASSERT_NE(prefab, nullptr);
        dog = Instantiate(prefab)->GetComponent<DogObject>();
        ASSERT_NE(dog, nullptr);
        dog->Init();
        figure = dog->gameObject()->Find("DogAvatar")->transform();
    }
    void TearDown() override {
        // The objects go before the prefabs they were made from are unloaded, and the root is set
        // back for whatever test runs next in this process.
        World::Reset();
        Resources::SetRoot(PURRADE_RESOURCES_DIR);
        Resources::UnloadAll();
    }

    // A cat with a small trigger, parked far from every zone.
    template <class C>
    GameObject* MakeCat(const char* name) {
        GameObject* g = GameObject::Create(name);
        g->AddComponent<C>();
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        box->SetIsTrigger(true);
        // Starting outside the zones makes a later MoveTo a real entry, not an overlap that was
        // there from the beginning.
        g->transform()->SetPosition({50, 50, 0});
        return g;
    }
    static void MoveTo(GameObject* g, Vector3 p) { g->transform()->SetPosition(p); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::Step(kFrame);
    }
    // Seconds the figure takes for a run of the given length.
    static float RunTime(float distance) { return distance * 0.38f; }

    // Neither is owned here: both belong to the world and dangle once it is reset, until SetUp
    // fills them again.
    DogObject* dog = nullptr;
    Transform* figure = nullptr;
};

TEST_F(DogTest, InitNumbersTheZonesByChildOrderAndStartsAtHome) {
    ASSERT_EQ(dog->areas.size(), 3u);
    const char* names[] = {"West", "North", "East"};
    // The zone number is the index in the list, and that follows the order of the children in the
    // prefab, so reordering them there changes the numbers.
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(dog->areas[k]);
        EXPECT_EQ(dog->areas[k]->id, k);
        EXPECT_EQ(dog->areas[k]->gameObject()->name(), names[k]);
        EXPECT_TRUE(dog->areas[k]->action);
    }
    EXPECT_TRUE(dog->twPos);
    EXPECT_FALSE(dog->curPosNo.has_value());
}

TEST_F(DogTest, HeadCatInZoneTwoThenZoneZeroRunsThereThenHomeThenOn) {
    GameObject* head = MakeCat<HeadCat>("Head");
    Frames(1);
    MoveTo(head, {4, 0, 0});
    Frames(1);  // the contact starts the run within this frame

    // Straight to East at 0.38 s per unit, along the line from home.
    EXPECT_FALSE(dog->curPosNo.has_value());
    Frames(2);
    // The contact frame counts as running time, so three frames have passed: 0.75 s of the 1.52 s
    // that 4 units take, which puts the figure at about x = 1.97.
    const float progress = 3 * static_cast<float>(kFrame) / RunTime(4);
    EXPECT_NEAR(figure->localPosition().x, 4 * progress, 1e-4f);
    EXPECT_FLOAT_EQ(figure->localPosition().y, 0);

    // Nine frames in all make 2.25 s, well past the 1.52 s of the run.
    Frames(6);
    ASSERT_EQ(dog->curPosNo, std::optional<int>(2));
    EXPECT_EQ(figure->localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(RoutineScheduler::activeCount(), 0u);

    // Over to West: home first, then on. The figure stands exactly on the home spot for one frame
    // and never strays from the line between the zones.
    MoveTo(head, {-2, 0, 0});
    std::vector<std::optional<int>> stops;
    std::vector<Vector3> path;
    // Home takes 1.52 s and the 2 units on to West another 0.76 s, so 40 frames (10 s) leave ample
    // time to finish. Only changes of curPosNo are kept, which shrinks them to three entries.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        if (stops.empty() || stops.back() != dog->curPosNo) stops.push_back(dog->curPosNo);
        path.push_back(figure->localPosition());
    }
    EXPECT_EQ(stops, (std::vector<std::optional<int>>{2, std::nullopt, 0}));
    // An exact match: the first leg must end on the home spot itself, not step over it into the
    // second.
    EXPECT_NE(std::find(path.begin(), path.end(), Vector3(0, 0, 0)), path.end());
    for (size_t i = 1; i < path.size(); ++i) {
        // From 4 through 0 to -2, x may stand still but never grow.
        EXPECT_LE(path[i].x, path[i - 1].x) << "frame " << i;
        EXPECT_FLOAT_EQ(path[i].y, 0);
    }
    EXPECT_EQ(path.back(), Vector3(-2, 0, 0));
    EXPECT_EQ(RoutineScheduler::activeCount(), 0u);
}

TEST_F(DogTest, OnlyTheHeadCatCallsTheDogAndItsOwnZoneLeavesItStill) {
    GameObject* tail = MakeCat<TailCat>("Tail");
    GameObject* head = MakeCat<HeadCat>("Head");
    Frames(1);
    MoveTo(tail, {0, 3, 0});
    // The 3 units to North take 1.14 s, or five frames, so a dog that followed the tail cat would
    // have arrived by now.
    Frames(10);
    EXPECT_EQ(figure->localPosition(), Vector3(0, 0, 0)) << "a tail cat is not followed";

    MoveTo(head, {0, 3, 0});
    Frames(10);
    ASSERT_EQ(dog->curPosNo, std::optional<int>(1));

    // Out and back into the zone it already stands at.
    MoveTo(head, {50, 50, 0});
    // This frame lets the zone see the cat gone. Without it the two moves would cancel out and
    // there would be no second entry to test.
    Frames(1);
    MoveTo(head, {0, 3, 0});
    Frames(1);
    EXPECT_EQ(RoutineScheduler::activeCount(), 0u);
    EXPECT_EQ(dog->curPosNo, std::optional<int>(1));
    EXPECT_EQ(figure->localPosition(), Vector3(0, 3, 0));
}

TEST_F(DogTest, AZoneOnTheHomeSpotIsReachedWithTheClockStopped) {
    // A run to this zone has length 0 and so takes 0 s. It must finish even though no game time
    // passes, where a longer run would never end. The zone is entered by a direct call, without a
    // cat or a contact.
    dog->areas[1]->transform()->SetLocalPosition({0, 0, 0});
    Time::SetTimeScale(0);
    dog->areas[1]->EnterZone();
    Frames(2);
    Time::SetTimeScale(1);
    EXPECT_EQ(dog->curPosNo, std::optional<int>(1));
    EXPECT_EQ(figure->localPosition(), Vector3(0, 0, 0));
}

TEST(DogBrokenTemplate, MissingPartsAreLoggedAndRunsDoNothing) {
    World::Reset();
    Log::SetEcho(false);
    {
        // The capture lives in its own block so that it ends before the echo is turned back on.
        Log::Capture log;
        GameObject* g = GameObject::Create("Dog");
        auto* dog = g->AddComponent<DogObject>();
        GameObject* triggers = GameObject::Create("Trigers", g);
        // A child without a search area still takes a place in the list, as an empty entry, so the
        // numbers of its siblings would not shift.
        GameObject::Create("Bare", triggers);
        dog->Init();
        ASSERT_EQ(dog->areas.size(), 1u);
        EXPECT_FALSE(dog->areas[0]);
        // Entry 0 is empty and 7 lies past the end of the one-entry list; neither call may start a
        // run.
        dog->EnterCat(0);
        dog->EnterCat(7);
        FrameLoop::Step(kFrame);
        EXPECT_FALSE(dog->curPosNo.has_value());
        EXPECT_EQ(RoutineScheduler::activeCount(), 0u);
        // Compared whole and in order, so an extra error fails the test just as a missing one
        // does.
        EXPECT_EQ(log.errors(),
                  (std::vector<std::string>{"Can't Find DogAvatar", "Can't Find DogSearchArea",
                                            "Can't Find DogSearchArea", "Can't Find DogSearchArea"}));
    }
    Log::SetEcho(true);
    World::Reset();
}

TEST(DogShippedTemplate, LoadsWithItsZones) {
    World::Reset();
    Resources::SetRoot(PURRADE_RESOURCES_DIR);
    const Prefab* prefab = Resources::Load<Prefab>("Map/ObjectsSector/Dog");
    ASSERT_NE(prefab, nullptr);
    auto* dog = Instantiate(prefab)->GetComponent<DogObject>();
    ASSERT_NE(dog, nullptr);
    dog->Init();
    EXPECT_TRUE(dog->twPos);
    // Without this, the loop below would pass on an empty list.
    ASSERT_GE(dog->areas.size(), 1u);
    for (auto& area : dog->areas) EXPECT_TRUE(area);
    World::Reset();
}

}  // namespace
