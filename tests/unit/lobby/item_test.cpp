#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "game/GameData/StaticData.h"
#include "game/lobby/Item.h"
#include "game/lobby/ItemSmeller.h"

namespace {

struct Smell {
    int foodID, value;
    engine::Vector3 target;
};

// A cat as the item sees it: a collider and the smell it hears of.
class SniffingCat : public engine::Behaviour, public ItemSmeller {
public:
    void SmellFlavor(int foodID, int value, engine::Vector3 targetPos) override {
        smells.push_back({foodID, value, targetPos});
    }
    std::vector<Smell> smells;
};

class ItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
    }
    void TearDown() override { engine::World::Reset(); }

    static SniffingCat* Cat(engine::Vector3 at) {
        engine::GameObject* obj = engine::GameObject::Create("Cat");
        obj->transform()->SetPosition(at);
        obj->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        return obj->AddComponent<SniffingCat>();
    }
};

// The shipped fish smells only once used: every cat its area touches hears of flavour 1 at
// strength 1 from the item's place, cats beyond it hear nothing; the area shows while it spreads
// and the item is gone three seconds after its use.
TEST_F(ItemTest, UsedItemCallsTheCatsItsAreaTouchesThenGoes) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(StaticData::Path_ItemResource + "Fish");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* obj = engine::Instantiate(prefab);
    obj->transform()->SetPosition({4, 2, 0});
    Item* item = obj->GetComponent<Item>();
    ASSERT_NE(item, nullptr);
    engine::Log::Capture log;
    item->Init(1);
    EXPECT_EQ(item->id(), 1);
    ASSERT_TRUE(item->col && item->twScale);

    SniffingCat* near1 = Cat({5, 2, 0});
    SniffingCat* near2 = Cat({3, 0, 0});
    SniffingCat* far = Cat({12, 2, 0});
    engine::GameObject* bystander = engine::GameObject::Create("Box");
    bystander->transform()->SetPosition({4, 3, 0});
    bystander->AddComponent<engine::CircleCollider2D>();  // no cat on it: nothing to tell

    engine::FrameLoop::StepFrames(30);
    EXPECT_TRUE(near1->smells.empty()) << "an item not yet used gives off no smell";

    engine::Ref<engine::GameObject> area(obj->Find("Area"));
    item->UseItem();
    EXPECT_TRUE(area->activeSelf());
    engine::FrameLoop::StepFrames(2);
    for (SniffingCat* cat : {near1, near2}) {
        ASSERT_EQ(cat->smells.size(), 1u);
        EXPECT_EQ(cat->smells[0].foodID, 1);
        EXPECT_EQ(cat->smells[0].value, 1);
        EXPECT_FLOAT_EQ(cat->smells[0].target.x, 4);
        EXPECT_FLOAT_EQ(cat->smells[0].target.y, 2);
    }
    EXPECT_TRUE(far->smells.empty());

    engine::Ref<Item> alive(item);
    engine::FrameLoop::StepFrames(90);  // the spread is over
    EXPECT_FALSE(area->activeSelf());
    EXPECT_TRUE(alive);
    engine::FrameLoop::StepFrames(100);  // past three seconds
    EXPECT_FALSE(alive);
    EXPECT_EQ(near1->smells.size(), 1u) << "one smell per touch";
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
