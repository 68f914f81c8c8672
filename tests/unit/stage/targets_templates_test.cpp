/*
 * Builds fifteen target templates from the shipped resources folder and checks that each has the
 * parts its class relies on. A table gives the path, the expected class and the child names, and
 * one loop loads, instantiates and examines each row. Logged errors are gathered over the whole
 * run and judged at the end. The resources root and the world are shared by the whole process, so
 * the test puts the root back and empties the world when it is done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/GameData/StaticData.h"
#include "game/stage/Area.h"
#include "game/stage/CatBox.h"
#include "game/stage/CatGhost.h"
#include "game/stage/EnemyCat.h"
#include "game/stage/Food.h"
#include "game/stage/FoodBucket.h"
#include "game/stage/RandomCatBox.h"
#include "game/stage/RandomCatnip.h"
#include "game/stage/RandomSlowCatBox.h"
#include "game/stage/RandomSpeedCatBox.h"

namespace {

// The cast also accepts a class derived from T, and a null pointer gives false. Each instance is
// an ordinary function, so the table can hold a different check per row in one pointer field.
template <class T>
bool Is(const Target* t) {
    return dynamic_cast<const T*>(t) != nullptr;
}

// The shipped templates: each builds without a complaint, is its kind, meets cats through a trigger
// on its root, draws every sprite it has, and has the children its kind looks up by name.
TEST(TargetTemplates, EveryShippedTemplateBuildsAsItsKind) {
    engine::World::Reset();
    // A copy, taken before SetRoot changes the value, so that the old root can be restored at the
    // end.
    const std::string root = engine::Resources::root();
    engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
    const struct {
        const std::string& path;
        bool (*kind)(const Target*);
        // Paths start at the "Target" child, so "Area/Core" stands for Target/Area/Core. An empty
        // list means that no child below it is checked by name.
        std::vector<const char*> children;  // under "Target"
    } cases[] = {
        {StaticData::Path_TargetArea,
         Is<Area>,
         {"Area", "Area/Core", "Area/Blinking", "Flag/BeforeFlag", "Flag/AfterFlag", "Stick"}},
        {StaticData::Path_TargetAreaBoss,
         Is<Area>,
         {"Area", "Area/Core", "Area/Blinking", "Flag/BeforeFlag", "Flag/AfterFlag", "Stick"}},
        {StaticData::Path_TargetFood, Is<Food>, {"food/foodTw", "Expression"}},
        {StaticData::Path_TargetFoodBucket, Is<FoodBucket>, {"fish/fishTw", "Express"}},
        {StaticData::Path_TargetCatBox, Is<CatBox>, {}},
        {StaticData::Path_TargetEnemyCat, Is<EnemyCat>, {}},
        {StaticData::Path_TargetCatGhost, Is<CatGhost>, {}},
        {StaticData::Path_TargetRandomCatBox, Is<RandomCatBox>, {}},
        {StaticData::Path_TargetRandomCatnip, Is<RandomCatnip>, {}},
        {StaticData::Path_TargetRandomSpeedCatBox, Is<RandomSpeedCatBox>, {}},
        {StaticData::Path_TargetRandomSlowCatBox, Is<RandomSlowCatBox>, {}},
        {StaticData::Path_TargetBestScoreCatBox, Is<RandomCatBox>, {}},
        {StaticData::Path_TargetTodayBestScoreCatBox, Is<RandomCatBox>, {}},
        {StaticData::Path_TargetStageBestScoreCatBox, Is<RandomCatBox>, {}},
        {StaticData::Path_TargetNumberCatBox, Is<RandomCatBox>, {}},
    };
    // Capturing starts before the first load, so errors from reading a template count as well as
    // those from building it.
    engine::Log::Capture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto* prefab = engine::Resources::Load<engine::Prefab>(c.path);
        // ASSERT is used where the following lines need the pointer; EXPECT lets the remaining
        // checks of a row go on.
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* obj = engine::Instantiate(prefab);
        ASSERT_NE(obj, nullptr);
        // Looked up by the base class, which separates a template with no target at all from one
        // that carries the wrong kind.
        auto* target = obj->GetComponent<Target>();
        ASSERT_NE(target, nullptr);
        EXPECT_TRUE(c.kind(target));
        auto* col = obj->GetComponent<engine::Collider2D>();
        ASSERT_NE(col, nullptr);
        EXPECT_TRUE(col->isTrigger());
        engine::GameObject* top = obj->Find("Target");
        ASSERT_NE(top, nullptr);
        for (const char* child : c.children) EXPECT_NE(top->Find(child), nullptr) << child;
        const auto rends = obj->GetComponentsInChildren<engine::SpriteRenderer>(true);
        // With no renderers the loop below would have nothing to check and would pass.
        EXPECT_FALSE(rends.empty());
        for (auto* r : rends) EXPECT_NE(r->sprite(), nullptr) << r->gameObject()->Path();
    }
    // Comparing with an empty list, rather than testing a count, makes a failure print the
    // messages themselves.
    EXPECT_EQ(log.errors(), std::vector<std::string>{});
    engine::World::Reset();
    engine::Resources::SetRoot(root);
}

}  // namespace
