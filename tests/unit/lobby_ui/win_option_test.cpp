/*
 * Drives an option window through init, open and close on a hand-built hierarchy. Init must come
 * first: it takes the root's first child as the body, finds the close button below it and hides
 * both body and background. The counting subclass then shows which button press ends in a close.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/stage_ui/WinOption.h"

namespace {

// A window whose closing is counted, to see the button reach the derived window's close.
class CountingWindow : public WinOption {
public:
    // Counts first, then runs the base close, so the body and background are still hidden for the
    // later checks.
    void CloseWindow() override {
        ++closes;
        WinOption::CloseWindow();
    }
    int closes = 0;
};

engine::GameObject* Ui(const char* name, engine::GameObject* parent = nullptr) {
    engine::GameObject* obj = engine::GameObject::Create(name, parent);
    obj->SetTransformType<engine::RectTransform>();
    return obj;
}

class WinOptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        root = Ui("WinOption");
        bg = root->AddComponent<engine::Image>();
        window = root->AddComponent<CountingWindow>();
        body = Ui("Body", root);
        engine::GameObject* row = Ui("Row", body);
        // One level deeper than BtnOther but earlier in the tree, so a search by levels would pick
        // the wrong button.
        close = Ui("BtnClose", row)->AddComponent<engine::Button>();
        other = Ui("BtnOther", body)->AddComponent<engine::Button>();
        // A later sibling of the body is not the window body.
        Ui("Decoration", root);
    }
    void TearDown() override { engine::World::Reset(); }

    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
    engine::Image* bg = nullptr;
    CountingWindow* window = nullptr;
    engine::Button* close = nullptr;
    engine::Button* other = nullptr;
};

TEST_F(WinOptionTest, InitHidesTheBodyAndTheFirstButtonCloses) {
    window->Init();
    EXPECT_EQ(window->gameObj.get(), body);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FALSE(bg->enabled());
    EXPECT_EQ(window->btnClose.get(), close) << "depth first: the nested button comes before its uncle";

    window->OpenWindow();
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(window->isOpen());

    other->onClick().Invoke();
    EXPECT_EQ(window->closes, 0);
    // Init left the background off, so it is switched on here; otherwise the last check would pass
    // even if closing ignored it.
    bg->SetEnabled(true);
    close->onClick().Invoke();
    EXPECT_EQ(window->closes, 1);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FALSE(bg->enabled());
}

// With no child to use as body and no button to find, all three calls must cope with empty
// references.
TEST_F(WinOptionTest, WindowWithoutChildrenOrButtonsDoesNothing) {
    engine::GameObject* bare = Ui("Bare");
    auto* w = bare->AddComponent<WinOption>();
    w->Init();
    w->OpenWindow();
    w->CloseWindow();
    EXPECT_FALSE(w->isOpen());
    EXPECT_FALSE(w->btnClose);
}

}  // namespace
