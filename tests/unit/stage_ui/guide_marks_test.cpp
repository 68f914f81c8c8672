/*
 * Builds guide marks for targets and checks the kind of mark, its gauge, its flashing arrow and
 * the way it points. MakeTargetMark takes a list of targets and their type and appends a mark for
 * each supported target to targetMarks, from which the tests read them back; the manager's Init
 * empties that list. The tests then call ChangeGage and SetDirection on the marks themselves, so
 * no head or view is needed. GameoverProcess on the manager reaches the marks already made and
 * freezes their colours but not their fill.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameData/StaticData.h"
#include "game/Tweener/TweenUIColor.h"
#include "game/foundation/GameMath.h"
#include "game/stage/Area.h"
#include "game/stage/CatBox.h"
#include "game/stage/EnemyCat.h"
#include "game/stage/Food.h"
#include "game/stage/RandomCatBox.h"
#include "game/stage/RandomCatnip.h"
#include "game/stage/RandomSlowCatBox.h"
#include "game/stage/RandomSpeedCatBox.h"
#include "game/stage_ui/AreaMark.h"
#include "game/stage_ui/CatBoxMark.h"
#include "game/stage_ui/EnemyCatMark.h"
#include "game/stage_ui/FoodMark.h"
#include "game/stage_ui/TargetGuideManager.h"

namespace {

using engine::GameObject;

// The shipped mark templates under a guide manager on a canvas; targets are bare components, as
// the marks only look at their class and, for areas, their time left.
class GuideMarkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->SetTransformType<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        GameObject* obj = GameObject::Create("TargetGuideManager", canvas);
        obj->SetTransformType<engine::RectTransform>();
        guide = obj->AddComponent<TargetGuideManager>();
        guide->Init();
    }
    void TearDown() override { engine::World::Reset(); }

    template <class T>
    T* MakeTarget() {
        GameObject* obj = GameObject::Create(engine::TypeName<T>());
        return obj->AddComponent<T>();
    }
    // An area with `left` seconds of a stage whose longest area time is `longest`.
    Area* MakeArea(float left, float longest) {
        Area* area = MakeTarget<Area>();
        // Setting the two fields directly takes the place of the area's own Init. A mark's gauge
        // shows their product: 15 seconds left of 30 gives 15 * 1/30 = 0.5.
        area->timeSec = left;
        area->inverseMaxTime = 1 / longest;
        return area;
    }
    // Marks pile up in the manager, so the newest one is last. The result is null if the manager
    // holds no mark or the last one is of another class, which callers check before use.
    AreaMark* MakeAreaMark(float left, float longest = 30) {
        guide->MakeTargetMark({MakeArea(left, longest)}, TargetType::AreaBase);
        return guide->targetMarks.empty() ? nullptr
                                          : dynamic_cast<AreaMark*>(guide->targetMarks.back().get());
    }
    static void Frames(int n) { engine::FrameLoop::StepFrames(n); }

    TargetGuideManager* guide = nullptr;
};

// Turns the class check into a plain function, so that a table row can hold one per expected mark.
template <class M>
bool Is(TargetMark* m) {
    return dynamic_cast<M*>(m) != nullptr;
}

TEST_F(GuideMarkTest, EachTargetGetsTheMarkOfItsKindInTargetOrder) {
    struct Case {
        const char* what;
        TargetType type;
        std::vector<Target*> targets;
        // templates and kinds run in parallel to the marks and must have the same length. Both
        // stay empty where no mark is expected.
        std::vector<std::string> templates;  // the marks' object names, from their templates
        std::vector<bool (*)(TargetMark*)> kinds;
    };
    // The targets for all rows are made here, before the loop. The loop may call the manager's
    // Init between rows but must not reset the world, as that would destroy the targets of rows
    // still to come.
    const std::vector<Case> cases = {
        {"random box then catnip",
         TargetType::RandomNormal,
         {MakeTarget<RandomCatBox>(), MakeTarget<RandomCatnip>()},
         {"RandomCatboxMark", "RandomCatnipMark"},
         {&Is<CatBoxMark>, &Is<FoodMark>}},
        {"random speed, slow and catnip first",
         TargetType::RandomNormal,
         {MakeTarget<RandomCatnip>(), MakeTarget<RandomSpeedCatBox>(), MakeTarget<RandomSlowCatBox>()},
         {"RandomCatnipMark", "RandomSpeedCatboxMark", "RandomSlowCatboxMark"},
         {&Is<FoodMark>, &Is<CatBoxMark>, &Is<CatBoxMark>}},
        {"areas", TargetType::AreaBase, {MakeArea(10, 30)}, {"AreaMark"}, {&Is<AreaMark>}},
        {"boss area", TargetType::AreaBoss1, {MakeArea(10, 30)}, {"AreaBossMark"}, {&Is<AreaMark>}},
        {"cat boxes", TargetType::GarheringCat, {MakeTarget<CatBox>()}, {"CatboxMark"}, {&Is<CatBoxMark>}},
        {"food", TargetType::Food, {MakeTarget<Food>()}, {"FoodMark"}, {&Is<FoodMark>}},
        {"fight", TargetType::Fight, {MakeTarget<EnemyCat>()}, {"EnemyCatMark"}, {&Is<EnemyCatMark>}},
        {"a random kind outside the table", TargetType::RandomNormal, {MakeTarget<CatBox>()}, {}, {}},
        {"a kind without marks", TargetType::SpeedUp, {MakeTarget<RandomCatBox>()}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture per row ties an error to its row, and it also demands that rows without
        // marks are passed over silently.
        engine::Log::Capture log;
        guide->Init();
        std::vector<engine::Ref<Target>> targets(c.targets.begin(), c.targets.end());
        guide->MakeTargetMark(targets, c.type);
        ASSERT_EQ(guide->targetMarks.size(), c.templates.size());
        for (size_t i = 0; i < c.templates.size(); ++i) {
            TargetMark* mark = guide->targetMarks[i].get();
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->gameObject()->name(), c.templates[i]);
            EXPECT_TRUE(c.kinds[i](mark));
            EXPECT_EQ(mark->gameObject()->parent(), guide->gameObject());
            // Hidden until the tracking places it; turnable whether or not it was initialised.
            EXPECT_FALSE(mark->gameObject()->activeSelf());
            EXPECT_TRUE(mark->guideArrow && mark->twColor);
        }
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    }
}

TEST_F(GuideMarkTest, AreaGaugeFillsAndColoursByTimeLeftAndTheArrowFlashesWhenLow) {
    AreaMark* mark = MakeAreaMark(15);  // half of the longest time
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->upper && mark->icon && mark->twColor);
    // Marks are made hidden, so this one is shown for the flash to play over the frames stepped
    // below.
    mark->gameObject()->SetActive(true);
    Tweener::TweenUIColor* flash = mark->twColor.get();
    // The arrow's image sits on the same object as the tween, so its colour shows what the flash
    // does.
    const auto* arrow = flash->GetComponent<engine::Image>();

    EXPECT_EQ(mark->curState, AreaMark::State::state3);
    EXPECT_FLOAT_EQ(mark->upper->fillAmount(), 0.5f);
    EXPECT_EQ(mark->upper->color(), StaticData::baseColor3);
    EXPECT_FALSE(flash->isPlay());

    // 0.3 lies between 0.2 and 0.4, which is state2. From there downwards the arrow flashes
    // towards the gauge's own colour.
    mark->ChangeGage(0.3f);
    EXPECT_EQ(mark->upper->color(), StaticData::baseColor2);
    EXPECT_FLOAT_EQ(mark->upper->fillAmount(), 0.3f);
    EXPECT_TRUE(flash->isPlay());
    EXPECT_EQ(flash->_toColor, StaticData::baseColor2);
    Frames(9);  // 0.15 s of a 0.3 s flash
    EXPECT_NE(arrow->color(), flash->_fromColor);

    mark->ChangeGage(0.1f);
    EXPECT_EQ(mark->curState, AreaMark::State::state1);
    EXPECT_EQ(mark->upper->color(), StaticData::baseColor1);
    EXPECT_EQ(flash->_toColor, StaticData::baseColor1);
    // The lowest state flashes three times as fast: 0.1 s a run instead of 0.3 s.
    EXPECT_FLOAT_EQ(flash->_duration, 0.1f);
    EXPECT_TRUE(flash->isPlay());  // the flash keeps looping, faster from its next run
}

TEST_F(GuideMarkTest, GaugeStatesFollowTheTimerBounds) {
    AreaMark* mark = MakeAreaMark(30);
    ASSERT_NE(mark, nullptr);
    using S = AreaMark::State;
    struct Case {
        // The share of the longest time that is left. Each state covers a fifth, so 0.41 is state3
        // and 0.39 is state2; a value below zero stays in state1.
        float ratio;
        S state;
        engine::Color color;
    } cases[] = {
        {1.0f, S::state5, StaticData::baseColor5},  {0.81f, S::state5, StaticData::baseColor5},
        {0.8f, S::state5, StaticData::baseColor5},  // a float 0.8 is above 0.8 in double precision
        {0.79f, S::state4, StaticData::baseColor4}, {0.61f, S::state4, StaticData::baseColor4},
        {0.41f, S::state3, StaticData::baseColor3}, {0.39f, S::state2, StaticData::baseColor2},
        {0.19f, S::state1, StaticData::baseColor1}, {-0.05f, S::state1, StaticData::baseColor1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(AreaMark::StateFor(c.ratio), c.state);
        mark->ChangeGage(c.ratio);
        EXPECT_EQ(mark->curState, c.state);
        EXPECT_EQ(mark->upper->color(), c.color);
    }
}

TEST_F(GuideMarkTest, AfterGameOverGaugesKeepTheirColourButStillFill) {
    AreaMark* calm = MakeAreaMark(15);
    AreaMark* flashing = MakeAreaMark(9);  // 30 %: red, arrow flashing
    ASSERT_TRUE(calm && flashing);
    flashing->gameObject()->SetActive(true);
    // Five frames are about 0.083 s, well inside a 0.3 s run, so the arrow is caught between its
    // two colours. The copy below is taken before game over, as the value to hold.
    Frames(5);
    const auto* arrow = flashing->twColor->GetComponent<engine::Image>();
    const engine::Color arrowNow = arrow->color();

    guide->GameoverProcess();
    EXPECT_TRUE(calm->isGameOver && flashing->isGameOver);
    // Both ratios belong to state1, so a mark that still followed the time would now change its
    // state and colour.
    calm->ChangeGage(0.1f);
    flashing->ChangeGage(0.05f);
    EXPECT_FLOAT_EQ(calm->upper->fillAmount(), 0.1f);
    EXPECT_EQ(calm->upper->color(), StaticData::baseColor3);
    EXPECT_EQ(calm->curState, AreaMark::State::state3);
    EXPECT_FLOAT_EQ(flashing->upper->fillAmount(), 0.05f);
    EXPECT_EQ(flashing->upper->color(), StaticData::baseColor2);
    // The flash stops where it was instead of snapping back to its from colour.
    Frames(10);
    EXPECT_FALSE(flashing->twColor->enabled());
    EXPECT_EQ(arrow->color(), arrowNow);
}

// The arrow art points right; turned by the angle from the target towards the head, it must point
// from the head towards the target, for the marks that are initialised and the one that is not.
// The body goes the other way, so an arrow at the view's edge keeps its icon on screen.
TEST_F(GuideMarkTest, ArrowPointsFromTheHeadTowardsTheTarget) {
    guide->MakeTargetMark({MakeArea(10, 30)}, TargetType::AreaBase);
    guide->MakeTargetMark({MakeTarget<CatBox>()}, TargetType::GarheringCat);
    guide->MakeTargetMark({MakeTarget<EnemyCat>()}, TargetType::Fight);
    ASSERT_EQ(guide->targetMarks.size(), 3u);
    const engine::Vector2 head{3, 4};
    const engine::Vector2 targets[] = {{3, 12}, {-6, 4}, {3, -1}, {20, 4}, {7, 8}, {0, 1}};
    for (auto& ref : guide->targetMarks) {
        TargetMark* mark = ref.get();
        SCOPED_TRACE(mark->gameObject()->name());
        for (engine::Vector2 t : targets) {
            // The target comes first and the head second. Swapping them would turn the arrow by
            // 180 degrees and move the body to the other side.
            mark->SetDirection(GameMath::GetAngle(t, head));
            // This takes the arrow's own x axis through its rotation and those of its parents, so
            // it is the direction finally shown. For the target at {3, 12} it must be {0, 1}, and
            // the body then sits at {0, -bodyInset}.
            const engine::Vector3 pointing = mark->guideArrow->TransformDirection({1, 0, 0});
            const engine::Vector2 want = (t - head).Normalized();
            EXPECT_NEAR(pointing.x, want.x, 1e-4) << t.x << ", " << t.y;
            EXPECT_NEAR(pointing.y, want.y, 1e-4) << t.x << ", " << t.y;
            // The body stays behind the arrow, towards the middle of the view.
            auto* body = dynamic_cast<engine::RectTransform*>(mark->body.get());
            ASSERT_NE(body, nullptr);
            // With an inset of zero the two checks below would only ask for a centred body and say
            // nothing about the side it lies on.
            EXPECT_GT(mark->bodyInset, 0);
            EXPECT_NEAR(body->anchoredPosition().x, -want.x * mark->bodyInset, 1e-3);
            EXPECT_NEAR(body->anchoredPosition().y, -want.y * mark->bodyInset, 1e-3);
        }
    }
}

}  // namespace
