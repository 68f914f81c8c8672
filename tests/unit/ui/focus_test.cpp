#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using K = Input::Key;

// A window of a 2 x 2 grid of buttons over a lone button below it.
class Focus : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        root = MakeCanvas()->gameObject();
        lone = MakeButton("Lone", 100, 100);
        window = MakeImage("Window", root, 0, 0, 1080, 1920)->gameObject();
        window->SetActive(false);
        a = MakeButton("A", 200, 1200, window);
        b = MakeButton("B", 700, 1200, window);
        c = MakeButton("C", 200, 600, window);
        d = MakeButton("D", 700, 600, window);
        Frame();
    }
    GameObject* MakeButton(const std::string& name, float x, float y, GameObject* parent = nullptr) {
        GameObject* g = MakeImage(name, parent ? parent : root, x, y, 200, 120)->gameObject();
        g->AddComponent<Button>()->onClick().AddListener([this, name] { clicks.push_back(name); });
        return g;
    }
    static void Key(K k) {
        Input::PressKey(k);
        Frames(2);
    }
    static std::string Focused() {
        GameObject* f = EventSystem::focusedObject();
        return f ? f->name() : "none";
    }
    GameObject *root = nullptr, *window = nullptr, *lone = nullptr;
    GameObject *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(Focus, DirectionKeysMoveAmongWhatATapWouldReach) {
    EXPECT_EQ(Focused(), "none");
    Key(K::Submit);  // nothing focused: the first key only shows the focus
    EXPECT_EQ(Focused(), "Lone");
    EXPECT_TRUE(clicks.empty());

    // The open window covers the lone button: focus moves into the window.
    window->SetActive(true);
    Frame();
    EXPECT_EQ(Focused(), "none");
    Key(K::Down);
    EXPECT_EQ(Focused(), "A");  // reading order starts at the top left
    Key(K::Right);
    EXPECT_EQ(Focused(), "B");
    Key(K::Right);  // nothing further right: it stays
    EXPECT_EQ(Focused(), "B");
    Key(K::Down);
    EXPECT_EQ(Focused(), "D");
    Key(K::Left);
    EXPECT_EQ(Focused(), "C");
    Key(K::Up);
    EXPECT_EQ(Focused(), "A");
    Key(K::Previous);  // wraps to the last in reading order
    EXPECT_EQ(Focused(), "D");
    Key(K::Next);
    EXPECT_EQ(Focused(), "A");

    Key(K::Submit);
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});

    // A button that cannot be pressed cannot hold focus either.
    a->GetComponent<Button>()->SetInteractable(false);
    Frame();
    EXPECT_EQ(Focused(), "none");
    Key(K::Right);
    EXPECT_EQ(Focused(), "B");

    // A pointer press hides the mark: a mouse player needs none.
    Tap({5, 5});
    EXPECT_EQ(Focused(), "none");
}

TEST_F(Focus, ClaimedDirectionKeysLeaveFocusAlone) {
    window->SetActive(true);
    Key(K::Next);
    EXPECT_EQ(Focused(), "A");
    EventSystem::ClaimDirectionKeys();
    Input::PressKey(K::Right);
    Frame();
    EXPECT_EQ(Focused(), "A");  // the game steered with it
    Frame();
    Key(K::Right);  // the claim lasts one frame
    EXPECT_EQ(Focused(), "B");

    // Submit is not a direction key: a claim leaves it working.
    EventSystem::ClaimDirectionKeys();
    Input::PressKey(K::Submit);
    Frame();
    EXPECT_EQ(clicks, std::vector<std::string>{"B"});
}

// Scripted taps on "the K-th button" land where a tap clicks it, counted modulo what is reachable.
TEST_F(Focus, FocusablePointsAreWhereATapClicks) {
    window->SetActive(true);
    Frame();
    for (int k : {0, 3, 5, -1}) {
        SCOPED_TRACE(k);
        const auto at = EventSystem::FocusablePoint(k);
        if (k < 0) {
            EXPECT_FALSE(at);
            continue;
        }
        ASSERT_TRUE(at);
        clicks.clear();
        Tap(*at);
        const char* expected[] = {"A", "B", "C", "D"};
        EXPECT_EQ(clicks, std::vector<std::string>{expected[k % 4]});
    }
    window->SetActive(false);
    lone->SetActive(false);
    Frame();
    EXPECT_FALSE(EventSystem::FocusablePoint(0));
}

}  // namespace
}  // namespace uitest
