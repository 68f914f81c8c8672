/*
 * Checks which renderers get drawn and in what order, how sorting layers are loaded and replaced,
 * and how a sprite's world bounds are computed. The fixture installs the layers Default, Floor and
 * Cat, at indices 0 to 2. Add creates renderers and Names reads the draw list back as object
 * names, so each expectation reads from back to front. The project's own layer file is tested
 * outside the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

class Sorting : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        SortingLayers::SetLayers({"Default", "Floor", "Cat"});
        // A renderer without a sprite is left out of the draw list, so the ones made here share
        // this single pixel.
        sprite = Sprite::Create(Texture::Create(1, 1), {0, 0, 1, 1});
    }
    void TearDown() override { World::Reset(); }

    // Creation order breaks ties in the draw list, so the sequence of the calls to this matters to
    // the tests.
    SpriteRenderer* Add(const std::string& name, const std::string& layer, int order,
                        GameObject* parent = nullptr) {
        auto* sr = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->SetSortingLayerName(layer);
        sr->SetSortingOrder(order);
        return sr;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (Renderer* r : DrawList::Collect()) out.push_back(r->gameObject()->name());
        return out;
    }

    Sprite* sprite = nullptr;
};

// The layer outranks the order: "default" has the highest order, 100, and is still drawn first.
// Within Floor, -3 comes before 5, and catA comes before catB, equal in both, because it was
// created earlier.
TEST_F(Sorting, DrawListOrdersByLayerThenOrderThenCreationAndSkipsWhatIsNotDrawn) {
    Add("catA", "Cat", 0);
    Add("floor5", "Floor", 5);
    Add("floor-3", "Floor", -3);
    Add("catB", "Cat", 0);
    Add("default", "Default", 100);
    SpriteRenderer* disabled = Add("disabled", "Cat", 1);
    disabled->SetEnabled(false);
    SpriteRenderer* inactive = Add("inactive", "Floor", 0);
    inactive->gameObject()->SetActive(false);
    GameObject* hidden = GameObject::Create("hidden");
    Add("underHidden", "Cat", -1, hidden);
    // Hiding the parent is enough to take the child out, although the child itself stays active.
    hidden->SetActive(false);
    Add("noSprite", "Cat", 0)->SetSprite(nullptr);
    SpriteRenderer* doomed = Add("doomed", "Floor", 1);

    Destroy(doomed->gameObject());  // gone at once, freed at the end of the frame
    EXPECT_EQ(Names(), (std::vector<std::string>{"default", "floor-3", "floor5", "catA", "catB"}));

    disabled->SetEnabled(true);
    inactive->gameObject()->SetActive(true);
    hidden->SetActive(true);
    // The returning renderers go where their keys place them, not at the end: "inactive" with
    // order 0 between -3 and 5, "underHidden" with -1 ahead of the cats. "doomed" stays away.
    EXPECT_EQ(Names(), (std::vector<std::string>{"default", "floor-3", "inactive", "floor5", "underHidden",
                                                 "catA", "catB", "disabled"}));
    World::ProcessDestroyed();
    EXPECT_EQ(Names().size(), 8u);
}

// Two renderers name the same missing layer, but one error is logged. Both land in Default, where
// their orders still count: b with 0 comes before a with 7, and c follows in the real layer Cat.
TEST_F(Sorting, UnknownLayerLogsOncePerNameAndFallsBackToDefault) {
    Log::Capture log;
    SpriteRenderer* a = Add("a", "Catt", 7);
    SpriteRenderer* b = Add("b", "Catt", 0);
    Add("c", "Cat", 0);
    EXPECT_EQ(a->sortingLayerName(), "Default");
    EXPECT_EQ(b->sortingLayerIndex(), 0);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("Catt"), std::string::npos);
    EXPECT_EQ(Names(), (std::vector<std::string>{"b", "a", "c"}));
}

TEST_F(Sorting, RenderersFollowTheLayerListWhenItChanges) {
    Add("cat", "Cat", 0);
    Add("floor", "Floor", 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"floor", "cat"}));
    SortingLayers::SetLayers({"Cat", "Floor"});  // Default goes first when left out
    EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "Cat", "Floor"}));
    // The renderers were not touched, so the new order shows that a layer's place is looked up
    // again after the list changes: Cat went from index 2 to 1 and Floor from 1 to 2.
    EXPECT_EQ(Names(), (std::vector<std::string>{"cat", "floor"}));
    SortingLayers::SetLayers({"Floor"});  // a layer that went is drawn as Default
    // Cat is now drawn at index 0 and Floor at 1, so the order stays the same for a different
    // reason.
    EXPECT_EQ(Names(), (std::vector<std::string>{"cat", "floor"}));
}

// Uses plain TEST, because the Sorting fixture would put its own three layers in place of the
// project's.
TEST(SortingLayerSettings, ProjectFileLoadsAndBadTextsAreReportedWithTheirPath) {
    World::Reset();
    {
        // Has to be in place before names() is called, so that an error from loading the file is
        // caught.
        Log::Capture log;
        const auto& names = SortingLayers::names();
        EXPECT_TRUE(log.errors().empty());
        // Stops the test here if the list is too short, before names[0] is read.
        ASSERT_GT(names.size(), 1u);
        EXPECT_EQ(names[0], "Default");
        for (const char* used : {"Floor", "High", "Target", "CatNFadeBox", "Effect", "LimitBox"})
            EXPECT_TRUE(SortingLayers::Exists(used)) << used;
    }
    struct Case {
        const char* text;
        const char* where;
    };
    // Each "where" is the start of a message and is searched for within the logged line. For a
    // repeated layer the path names the later one, /layers/2.
    const Case cases[] = {
        {R"({"layers": ["Default", )", "S.json: /: not valid JSON"},
        {R"({"layer": []})", "S.json: /: expected"},
        {R"({"layers": "Default"})", "S.json: /layers: expected a list"},
        {R"({"layers": ["Default", 3]})", "S.json: /layers/1: expected a layer name"},
        {R"({"layers": ["Default", "Cat", "Cat"]})", "S.json: /layers/2: layer named twice"},
    };
    for (const Case& c : cases) {
        Log::Capture log;
        std::vector<std::string> out;
        EXPECT_FALSE(SortingLayers::Parse(c.text, "S.json", out)) << c.text;
        ASSERT_EQ(log.errors().size(), 1u) << c.text;
        EXPECT_NE(log.errors()[0].find(c.where), std::string::npos) << log.errors()[0];
    }
    World::Reset();
}

TEST_F(Sorting, WorldBoundsFollowPivotFlipScaleRotationAndSlicing) {
    Texture* t = Texture::Create(64, 32);
    SpriteRenderer* sr = Add("s", "Default", 0);
    sr->SetSprite(Sprite::Create(t, {0, 0, 64, 32}, {0.25f, 0}, 32));  // 2 x 1 units
    // Compares with a tolerance because the rotated corners go through sine and cosine and do not
    // come out exact.
    auto near = [](Rect a, Rect b) {
        return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f &&
               std::abs(a.width - b.width) < 1e-5f && std::abs(a.height - b.height) < 1e-5f;
    };
    // The pivot is a fraction of the size, so the left edge is at -0.25 * 2 = -0.5 and the bottom
    // at 0.
    EXPECT_TRUE(near(sr->worldBounds(), {-0.5f, 0, 2, 1}));
    sr->SetFlipX(true);
    sr->SetFlipY(true);
    // Flipping mirrors about the pivot, not the centre: -0.5 to 1.5 in x becomes -1.5 to 0.5, and
    // 0 to 1 in y becomes -1 to 0.
    EXPECT_TRUE(near(sr->worldBounds(), {-1.5f, -1, 2, 1}));
    sr->SetFlipX(false);
    sr->SetFlipY(false);
    Transform* tr = sr->transform();
    tr->SetPosition({10, 20, 0});
    tr->SetLocalScale({2, 3, 1});
    // Scaling also starts at the pivot: x runs from 10 - 0.5 * 2 = 9 over 4 units, y from 20 over
    // 3.
    EXPECT_TRUE(near(sr->worldBounds(), {9, 20, 4, 3}));
    tr->SetLocalEulerAngles({0, 0, 90});  // local +x now points along world +y
    // The scaled x range of -1 to 3 becomes y from 19 to 23, and the y range of 0 to 3 points to
    // -x, giving 7 to 10. Width and height trade places.
    EXPECT_TRUE(near(sr->worldBounds(), {7, 19, 3, 4}));
    tr->SetLocalEulerAngles({0, 0, 0});
    tr->SetLocalScale({1, 1, 1});
    sr->SetDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(sr->size(), (Vector2{2, 1}));  // starts from the sprite's own size
    sr->SetSize({4, 4});
    // The pivot fraction applies to the sliced size: 10 - 0.25 * 4 = 9.
    EXPECT_TRUE(near(sr->worldBounds(), {9, 20, 4, 4}));
}

}  // namespace
