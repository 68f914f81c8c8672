/*
 * Drives three toggles in one ToggleGroup with simulated taps and direct setter calls, and checks
 * both their states and the exact order of their change events. Every toggle's listener appends
 * "name:on" or "name:off" to a shared log, and Take() hands over that log and empties it, so each
 * expectation covers just the events since the previous Take().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

class Toggles : public UITest {
protected:
    // The base SetUp must run first: it resets the world, and the objects built here belong to the
    // new one.
    void SetUp() override {
        UITest::SetUp();
        Canvas* canvas = MakeCanvas();
        RectTransform* tabs = MakeBox("Tabs", canvas->gameObject(), 0, 0, 900, 200);
        group = tabs->gameObject()->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i)
            toggles.push_back(Make(std::string(1, char('a' + i)), tabs->gameObject(), 300.0f * i));
    }

    Toggle* Make(const std::string& name, GameObject* parent, float x) {
        Image* bg = MakeImage(name, parent, x, 0, 200, 200);
        auto* t = bg->gameObject()->AddComponent<Toggle>();
        t->SetGraphic(MakeImage("Check", bg->gameObject(), 50, 50, 100, 100));
        t->SetGroup(group);
        // The name is captured by copy, since the parameter refers to a temporary string that is
        // gone before the first event.
        t->onValueChanged().AddListener(
            [this, name](bool on) { log.push_back(name + (on ? ":on" : ":off")); });
        return t;
    }
    // Toggles are 200 wide and start every 300 units, so toggle 1 spans 300 to 500 and its centre
    // is (400, 100).
    static Vector2 Centre(int i) { return {300.0f * i + 100, 100}; }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    static bool CheckShown(Toggle* t) { return t->graphic()->rendererColor().a > 0; }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

using V = std::vector<std::string>;

TEST_F(Toggles, GroupKeepsExactlyOneOn) {
    Frame();  // the group starts with none on and switches the first on
    EXPECT_EQ(Take(), (V{"a:on"}));
    Tap(Centre(1));
    EXPECT_EQ(Take(), (V{"a:off", "b:on"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(CheckShown(toggles[0]));
    EXPECT_TRUE(CheckShown(toggles[1]));

    Tap(Centre(1));  // the one on cannot be switched off
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(Take().empty());

    toggles[2]->SetIsOn(true);
    // The toggle that gives way reports before the one that takes over, the same order as for a
    // tap.
    EXPECT_EQ(Take(), (V{"b:off", "c:on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));

    // Silence covers the whole exchange: "c" goes off to make room for "a", and neither raises an
    // event.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(toggles[2]->isOn());
}

TEST_F(Toggles, AllowSwitchOffLetsTheLastOneGo) {
    group->SetAllowSwitchOff(true);
    Frame();
    EXPECT_FALSE(group->AnyTogglesOn());  // no toggle is forced on
    Tap(Centre(2));
    Tap(Centre(2));
    EXPECT_EQ(Take(), (V{"c:on", "c:off"}));
    EXPECT_FALSE(group->AnyTogglesOn());

    group->SetAllowSwitchOff(false);
    Tap(Centre(0));
    group->SetAllTogglesOff();  // asked for explicitly, even a strict group empties
    EXPECT_EQ(Take(), (V{"a:on", "a:off"}));
}

TEST_F(Toggles, ToggleOutsideAGroupFlipsWhenInteractable) {
    Frame();
    Toggle* solo = toggles[2];
    solo->SetGroup(nullptr);
    // Drops the "a:on" logged when the group switched its first toggle on, leaving only the events
    // of the lone toggle.
    Take();
    Tap(Centre(2));
    Tap(Centre(2));
    solo->SetInteractable(false);
    Tap(Centre(2));
    EXPECT_EQ(Take(), (V{"c:on", "c:off"}));
    // SetGroup(nullptr) also takes the toggle out of the group's own list, leaving two of three.
    EXPECT_EQ(group->toggles().size(), 2u);
}

}  // namespace
}  // namespace uitest
