/*
 * Builds the small windows of the failure screen from their real templates and checks their text,
 * place, button and tweens. A message type is mapped to a window kind, the kind picks the
 * template, and the text made from the type and a set of values is handed to the window. The
 * fixture loads a made-up text table first, since messages are put together from its entries by
 * id. The later tests use the window alone and pay attention to what happens on repeated pushes,
 * after a paid advert and when the template is missing.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/profile/EventManager.h"
#include "game/stage_ui/BtnIconMiniWindow.h"
#include "game/stage_ui/MsgIconMiniWindow.h"
#include "game/stage_ui/TweenMsgWindow.h"

namespace {

// The real templates under a stand-in failure window, with texts "t<id>" so the expected lines
// read plainly.
class MiniWindowTest : public ::testing::Test {
protected:
    // The order matters: the world is emptied before the parent is created in it, and the resource
    // root, language and texts are in place before a test asks for a window.
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        engine::Platform::SetLanguage("en");
        std::string json = R"({"list":[)";
        // Produces ids 1 to 68, with a comma before each entry but the first, such as
        // {"_ID":2,"_English":"t2"}. A message that uses an id above 68 needs this bound raised.
        for (int id = 1; id <= 68; ++id)
            json += (id > 1 ? "," : "") + std::string(R"({"_ID":)") + std::to_string(id) +
                    R"(,"_English":"t)" + std::to_string(id) + R"("})";
        json += "]}";
        std::string error;
        ASSERT_TRUE(GameData::Instance()->dataText.FromJson(json, &error)) << error;
        parent = engine::GameObject::Create("WinFail");
        // The windows are laid out with RectTransforms, so their parent gets one too, along with a
        // canvas.
        parent->SetTransformType<engine::RectTransform>();
        parent->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // Language and world are reached through static calls and shared by all tests in the
        // process, so both are put back here.
        engine::Platform::SetLanguage("");
        engine::World::Reset();
    }

    // Goes through the same type-to-kind mapping that the tests check. The result can be null when
    // the template is not found.
    MiniWindow* Make(MiniWindowType type, float y = 0) {
        return MiniWindow::Create(MiniWindowKindOf(type), parent, y);
    }
    // A window without the part or its Text component gives "<no text>", so a comparison fails
    // with a readable value and no null is followed.
    static std::string Shown(MiniWindow* w) {
        engine::GameObject* t = w->FindPart("Text");
        return t && t->GetComponent<engine::Text>() ? t->GetComponent<engine::Text>()->text() : "<no text>";
    }

    engine::GameObject* parent = nullptr;
};

// Counts how often an event fires; Hit is subscribed as a member function together with the
// object.
struct Hits {
    int n = 0;
    void Hit() { ++n; }
};

// A dynamic_cast to a base class also succeeds for a derived object. The plain Msg and Btn kinds
// therefore have to rule out their icon versions, or a wrong template would pass as the right one.
bool IsKind(MiniWindow* w, MiniWindowKind kind) {
    switch (kind) {
        case MiniWindowKind::Msg:
            return dynamic_cast<MsgMiniWindow*>(w) && !dynamic_cast<MsgIconMiniWindow*>(w);
        case MiniWindowKind::MsgIcon:
            return dynamic_cast<MsgIconMiniWindow*>(w) != nullptr;
        case MiniWindowKind::TweenMsg:
            return dynamic_cast<TweenMsgWindow*>(w) != nullptr;
        case MiniWindowKind::Btn:
            return dynamic_cast<BtnMiniWindow*>(w) && !dynamic_cast<BtnIconMiniWindow*>(w);
        case MiniWindowKind::BtnIcon:
            return dynamic_cast<BtnIconMiniWindow*>(w) != nullptr;
    }
    return false;
}

TEST_F(MiniWindowTest, EachMessageShowsItsLineInItsWindow) {
    // All the values differ, so a line that quotes the wrong field cannot match by accident.
    // NewScore must show 42, the run's score, and not the stored 120.
    MiniWindowValues v;
    v.curScore = 42;
    v.catnip = 37;
    v.highScore = 120;
    v.todayHighScoreCount = 3;
    v.todayHighScore = 80;
    v.lastScore = 17;
    v.latelyHighScore = 64;
    v.stageHigh = 99;
    v.todayGrandSlamCount = 2;
    v.pickedText = 33;
    const std::string g = "<color=#00ff00>", e = "</color>";
    using K = MiniWindowKind;
    using T = MiniWindowType;
    // The colour markup wraps just the changing part: TodayNewScoreCount joins t8, the count 3 and
    // t9 into a green "t83t9" and leaves t10 plain. A type's name is no guide to its amount, as
    // AD50Catnip shows "+30".
    struct Case {
        T type;
        K kind;
        std::string shown;
    } cases[] = {
        {T::AD30Sec, K::BtnIcon, "+10"},
        {T::ADOnePage, K::BtnIcon, "+10"},
        {T::AD50Catnip, K::BtnIcon, "+30"},
        {T::NewScore, K::Msg, "t6" + g + "42" + e},
        {T::LeckOfCatnip, K::MsgIcon, "<color=#ff0000>37</color> / 100"},
        {T::NewCat, K::Btn, "t2"},
        {T::FullCat, K::Btn, "t3"},
        {T::ArchiveCat, K::Btn, "t48"},
        {T::CurScore, K::Msg, "t4" + g + "42" + e},
        {T::HighScoreis, K::Msg, "t5" + g + "120" + e},
        {T::TodayHighScore, K::Msg, "t7" + g + "42" + e},
        {T::TodayNewScoreCount, K::Msg, g + "t83t9" + e + "t10"},
        {T::TodayHighScreis, K::Msg, "t11" + g + "80" + e},
        {T::LastScoreis, K::Msg, "t12" + g + "17" + e},
        {T::LatelyHighScore, K::Msg, "t13" + g + "64" + e + "t14"},
        {T::StageHighScore, K::Msg, "t31" + g + "42" + e},
        {T::StageHighScoreis, K::Msg, "t37" + g + "99" + e},
        {T::GrandSlamCount, K::Msg, "t39" + g + "2" + e + "t40"},
        {T::FirstMeetMSG, K::Msg, "t25"},
        {T::ItsBeenMSG, K::Msg, "t26"},
        {T::GrandSlam, K::Msg, "t38"},
        {T::StageExpend, K::Msg, "t47"},
        {T::StageHighScoreMSG, K::Msg, "t33"},  // the picker's draw
        {T::SlidePlzMSG, K::TweenMsg, "t33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(MiniWindowKindOf(c.type), c.kind);
        MiniWindow* w = Make(c.type);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(IsKind(w, c.kind));
        w->SetString(MiniWindowMessage(c.type, v));
        EXPECT_EQ(Shown(w), c.shown);
        // Refreshing must not lose or rebuild the text that was set, so the same line is expected
        // twice.
        w->RefreshWindow();
        EXPECT_EQ(Shown(w), c.shown);
    }
}

// The markup must parse into the coloured runs the player sees.
TEST_F(MiniWindowTest, NumbersAreColouredRuns) {
    MiniWindowValues v;
    v.catnip = 37;
    v.todayHighScoreCount = 3;
    MiniWindow* lack = Make(MiniWindowType::LeckOfCatnip);
    MiniWindow* count = Make(MiniWindowType::TodayNewScoreCount);
    // Both pointers are followed below, so a missing template ends the test here.
    ASSERT_TRUE(lack && count);
    lack->SetString(MiniWindowMessage(MiniWindowType::LeckOfCatnip, v));
    count->SetString(MiniWindowMessage(MiniWindowType::TodayNewScoreCount, v));
    const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1);
    // The casts rely on the kinds checked above: both types make message windows. The markup tags
    // must be gone from the runs, leaving "37" in red and " / 100" without a colour of its own.
    EXPECT_EQ(static_cast<MsgMiniWindow*>(lack)->text->runs(),
              (std::vector<engine::TextRun>{{"37", true, red}, {" / 100", false, {}}}));
    EXPECT_EQ(static_cast<MsgMiniWindow*>(count)->text->runs(),
              (std::vector<engine::TextRun>{{"t83t9", true, green}, {"t10", false, {}}}));
}

TEST_F(MiniWindowTest, CreatePlacesTheWindowAtItsHeight) {
    MiniWindow* w = Make(MiniWindowType::CurScore, -300);
    ASSERT_NE(w, nullptr);
    auto* rect = dynamic_cast<engine::RectTransform*>(w->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(w->gameObject()->parent(), parent);
    // Both vertical offsets equal the height. Moving them together shifts the window without
    // stretching it.
    EXPECT_FLOAT_EQ(rect->offsetMin().y, -300);
    EXPECT_FLOAT_EQ(rect->offsetMax().y, -300);
    EXPECT_FLOAT_EQ(rect->offsetMin().x, 0);
    EXPECT_FLOAT_EQ(rect->localScale().x, 1);
}

TEST_F(MiniWindowTest, ButtonActsOnceThenStaysVisibleButInert) {
    Hits catnip;
    // Subscribed once for both windows, which is why the counter is set to zero at the start of
    // each round.
    EventManager::Instance()->DisplayCatnipAmount.Subscribe(&catnip, &Hits::Hit);
    for (MiniWindowType type : {MiniWindowType::NewCat, MiniWindowType::AD30Sec}) {
        SCOPED_TRACE(static_cast<int>(type));
        catnip.n = 0;
        auto* w = dynamic_cast<BtnMiniWindow*>(Make(type));
        ASSERT_NE(w, nullptr);
        std::vector<std::string> ran;
        w->SetAction([&] { ran.push_back("first"); });
        // A second SetAction adds to the first, and the two run in the order they were set.
        w->SetAction([&] { ran.push_back("second"); });  // actions add up
        w->btn->onClick().Invoke();
        w->btn->onClick().Invoke();
        // The third push calls the handler directly, so the once-only rule has to be kept by the
        // window itself and not just by a disabled button.
        w->btnPush();
        EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
        EXPECT_TRUE(w->isPush);
        // The actions are dropped after the first push, and the catnip event has fired once for
        // all three pushes.
        EXPECT_TRUE(w->action.empty());
        EXPECT_EQ(catnip.n, 1);
        EXPECT_FALSE(w->btn->interactable());
        EXPECT_TRUE(w->btn->gameObject()->activeSelf());
    }
}

TEST_F(MiniWindowTest, ButtonHiddenAfterAnAdvertPaidOut) {
    auto* w = dynamic_cast<BtnIconMiniWindow*>(Make(MiniWindowType::AD50Catnip));
    ASSERT_NE(w, nullptr);
    // The argument reads the other way round from the method's name: true hides the button and
    // false brings it back.
    w->bntActive(true);
    EXPECT_FALSE(w->btn->gameObject()->activeSelf());
    w->bntActive(false);
    EXPECT_TRUE(w->btn->gameObject()->activeSelf());
}

TEST_F(MiniWindowTest, OpenWindowPlaysEveryTweenOfTheTemplate) {
    for (MiniWindowKind kind : {MiniWindowKind::Msg, MiniWindowKind::MsgIcon, MiniWindowKind::TweenMsg,
                                MiniWindowKind::Btn, MiniWindowKind::BtnIcon}) {
        SCOPED_TRACE(static_cast<int>(kind));
        MiniWindow* w = MiniWindow::Create(kind, parent, 0);
        ASSERT_NE(w, nullptr);
        std::vector<Tweener::Tween*> all = w->gameObject()->GetComponentsInChildren<Tweener::Tween>(true);
        // The loops below would pass on an empty list without checking anything.
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(w->tweens.size(), all.size());
        // Creating a window must not start its animation; that is left to OpenWindow, which has to
        // reach each tween found in the hierarchy.
        for (Tweener::Tween* t : all) EXPECT_FALSE(t->isPlay());
        w->OpenWindow();
        for (Tweener::Tween* t : all) EXPECT_TRUE(t->isPlay());
    }
    // The slide hint carries its own animation besides the pop-in.
    MiniWindow* slide = MiniWindow::Create(MiniWindowKind::TweenMsg, parent, 0);
    EXPECT_GE(slide->tweens.size(), 2u);
}

TEST_F(MiniWindowTest, MissingTemplateGivesNull) {
    // Points at a folder without the template. The next SetUp sets the real root again, so the
    // change does not leak into other tests.
    engine::Resources::SetRoot(PURRADE_TEST_DATA_DIR);
    EXPECT_EQ(MiniWindow::Create(MiniWindowKind::Msg, parent, 0), nullptr);
}

}  // namespace
