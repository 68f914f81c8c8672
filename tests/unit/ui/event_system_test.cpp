/*
 * Drives the interface with simulated pointer input and checks which object is hit, which handler
 * gets each event and in what order. Tests build boxes under a fresh canvas, move the pointer with
 * Pointer or Tap, and compare the results with the events that Recorder components append to a
 * shared log. Take empties that log, so each comparison covers just the events since the previous
 * one. A press is held by one object until release, and a drag can take it over and cancel the
 * click. The last tests turn object paths into screen points for scripted taps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// Shared by the recorders of a test, so its order is the order of delivery across objects. It
// outlives a test, which is why the fixture clears it.
std::vector<std::string> gLog;

// Writes "object:event" for every pointer event it takes.
class Recorder : public UIBehaviour {
public:
    // Narrow this mask to make an object ignore some events. Without the drag bits, a long move
    // over the object leaves its press and click alone.
    unsigned events = kPointerDown | kPointerUp | kPointerClick | kBeginDrag | kDrag | kEndDrag;
    unsigned pointerEvents() const override { return events; }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }

private:
    void Note(const char* e) { gLog.push_back(gameObject()->name() + ":" + e); }
};

class Events : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        gLog.clear();
        canvas = MakeCanvas();
        root = canvas->gameObject();
    }
    // Hands over the events so far and leaves the log empty for the next step.
    static std::vector<std::string> Take() { return std::exchange(gLog, {}); }
    static std::string HitName(Vector2 p) {
        GameObject* g = EventSystem::Raycast(p);
        return g ? g->name() : "none";
    }
    Canvas* canvas = nullptr;
    GameObject* root = nullptr;
};

using V = std::vector<std::string>;

// One layout and one point to probe. The expected name is that of the object hit there, or "none".
struct RoutingCase {
    const char* name;
    std::function<void(GameObject* root)> build;
    Vector2 point;
    const char* expected;
};

TEST_F(Events, TopmostRaycastTargetWins) {
    // A covers 100 to 300 and B 200 to 400 on both axes, so they overlap from 200 to 300. B is
    // returned because the cases below change the upper box to see whether A shows through.
    auto twoBoxes = [](GameObject* root) {
        MakeImage("A", root, 100, 100, 200, 200);
        return MakeImage("B", root, 200, 200, 200, 200);
    };
    const RoutingCase cases[] = {
        {"later sibling on top", [&](GameObject* r) { twoBoxes(r); }, {250, 250}, "B"},
        {"only the lower one there", [&](GameObject* r) { twoBoxes(r); }, {150, 150}, "A"},
        {"nothing there", [&](GameObject* r) { twoBoxes(r); }, {700, 700}, "none"},
        {"child above its parent",
         [](GameObject* r) {
             Image* panel = MakeImage("Panel", r, 100, 100, 400, 400);
             // Positions count from the parent's lower left corner, so this box spans 150 to 250
             // on the canvas and the probe at 200 is inside both images.
             MakeImage("Inside", panel->gameObject(), 50, 50, 100, 100);
         },
         {200, 200},
         "Inside"},
        {"non-raycast image does not block",
         [&](GameObject* r) { twoBoxes(r)->SetRaycastTarget(false); },
         {250, 250},
         "A"},
        {"group that lets rays through",
         [&](GameObject* r) {
             twoBoxes(r)->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         {250, 250},
         "A"},
        {"rays pass a whole grouped subtree",
         [](GameObject* r) {
             MakeImage("Under", r, 0, 0, 600, 600);
             RectTransform* group = MakeBox("Group", r, 0, 0, 600, 600);
             group->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             // The image sits two levels below the group, with a plain box between, so the group's
             // setting has to reach past direct children.
             MakeImage("Deep", MakeBox("Mid", group->gameObject(), 0, 0, 600, 600)->gameObject(), 0, 0, 600,
                       600);
         },
         {300, 300},
         "Under"},
        {"inactive object does not block",
         [&](GameObject* r) { twoBoxes(r)->gameObject()->SetActive(false); },
         {250, 250},
         "A"},
        {"masked-out child is not hit",
         [](GameObject* r) {
             MakeImage("Back", r, 0, 0, 1000, 1000);
             RectTransform* view = MakeBox("View", r, 100, 100, 200, 200);
             view->gameObject()->AddComponent<RectMask2D>();
             // The item spans x 100 to 500 but the view ends at 300. The probe at x 400 is on the
             // item's rect and outside the mask.
             MakeImage("Item", view->gameObject(), 0, 0, 400, 100);  // sticks out to the right
         },
         {400, 150},
         "Back"},
        {"masked child inside its mask",
         [](GameObject* r) {
             MakeImage("Back", r, 0, 0, 1000, 1000);
             RectTransform* view = MakeBox("View", r, 100, 100, 200, 200);
             view->gameObject()->AddComponent<Mask>();
             MakeImage("Item", view->gameObject(), 0, 0, 400, 100);
         },
         {250, 150},
         "Item"},
        {"nested masks clip to both",
         [](GameObject* r) {
             MakeImage("Back", r, 0, 0, 1000, 1000);
             RectTransform* outer = MakeBox("Outer", r, 0, 0, 300, 1000);
             outer->gameObject()->AddComponent<RectMask2D>();
             // The probe (400, 100) is inside this mask, which is 1000 wide, but beyond the outer
             // one's right edge at 300. Testing the nearest mask alone would wrongly hit the item.
             RectTransform* inner = MakeBox("Inner", outer->gameObject(), 0, 0, 1000, 300);
             inner->gameObject()->AddComponent<RectMask2D>();
             MakeImage("Item", inner->gameObject(), 0, 0, 1000, 1000);
         },
         {400, 100},
         "Back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset also takes away the canvas made in SetUp, so the fixture's canvas and root
        // must not be used in this test. Each case builds on its own canvas instead.
        World::Reset();
        Canvas* cv = MakeCanvas();
        c.build(cv->gameObject());
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(HitName(c.point), c.expected);
    }
}

TEST_F(Events, HigherSortOrderCanvasIsOnTop) {
    MakeImage("Low", root, 0, 0, 500, 500);
    Canvas* popup = MakeCanvas("Popup");
    MakeImage("High", popup->gameObject(), 0, 0, 500, 500);
    // With -1 the popup goes below the first canvas although it was created later, so sort order
    // outranks creation order.
    popup->SetSortOrder(-1);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(HitName({100, 100}), "Low");
    popup->SetSortOrder(5);
    EXPECT_EQ(HitName({100, 100}), "High");
    // The list runs from front to back, so the covered object comes second.
    std::vector<GameObject*> all = EventSystem::RaycastAll({100, 100});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->name(), "Low");
}

TEST_F(Events, ClickNeedsPressAndReleaseOnTheSameObject) {
    // The drag bits are left out on purpose: the moves below go far past the drag threshold, and a
    // drag would cancel the click that the third case expects.
    const unsigned pressOnly =
        UIBehaviour::kPointerDown | UIBehaviour::kPointerUp | UIBehaviour::kPointerClick;
    MakeImage("A", root, 0, 0, 200, 200)->gameObject()->AddComponent<Recorder>()->events = pressOnly;
    MakeImage("B", root, 300, 0, 200, 200)->gameObject()->AddComponent<Recorder>()->events = pressOnly;
    Frame();
    Tap({100, 100});
    EXPECT_EQ(Take(), (V{"A:down", "A:up", "A:click"}));

    // The release is reported to A, which holds the press. B gets nothing, since it never had a
    // pointer down.
    Pointer(true, {100, 100});
    Pointer(true, {400, 100});
    Pointer(false, {400, 100});  // released over B: neither is clicked
    EXPECT_EQ(Take(), (V{"A:down", "A:up"}));

    // Leaving the object in between does not matter: the click depends on what is under the
    // pointer at release.
    Pointer(true, {100, 100});
    Pointer(true, {400, 100});
    Pointer(true, {100, 100});
    Pointer(false, {100, 100});  // back over A before letting go
    EXPECT_EQ(Take(), (V{"A:down", "A:up", "A:click"}));

    Pointer(true, {400, 100});
    Pointer(false, {700, 100});  // released over nothing
    EXPECT_EQ(Take(), (V{"B:down", "B:up"}));
}

TEST_F(Events, DragStartsOnlyPastTheThresholdAndCancelsTheClick) {
    MakeImage("A", root, 0, 0, 400, 400)->gameObject()->AddComponent<Recorder>();
    Frame();
    Pointer(true, {100, 100});
    // The move is (5, 4), a length of about 6.4 pixels.
    Pointer(true, {105, 104});  // under 10 pixels: no drag yet
    Pointer(false, {105, 104});
    EXPECT_EQ(Take(), (V{"A:down", "A:up", "A:click"}));

    // Twelve pixels pass the threshold, so begin and the first drag come in the same step. The
    // still step adds nothing, the move to 130 adds the second drag, and on release up comes
    // before end, with no click.
    Pointer(true, {100, 100});
    Pointer(true, {100, 112});
    Pointer(true, {100, 112});  // no movement, no drag event
    Pointer(true, {100, 130});
    Pointer(false, {100, 130});
    EXPECT_EQ(Take(), (V{"A:down", "A:begin", "A:drag", "A:drag", "A:up", "A:end"}));
}

TEST_F(Events, EventsBubbleToTheNearestHandler) {
    Image* bg = MakeImage("Button", root, 0, 0, 300, 100);
    auto* button = bg->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    RectTransform* label = MakeBox("Label", bg->gameObject(), 0, 0, 300, 100);
    label->gameObject()->AddComponent<Text>()->SetText("Start");  // a raycast target without handlers
    Frame();
    // The ray stops at the label, which has no handler, so the press has to climb to the parent to
    // reach the button.
    EXPECT_EQ(HitName({150, 50}), "Label");
    Tap({150, 50});
    EXPECT_EQ(clicks, 1);
    // Removed and cleared listeners are not called.
    int other = button->onClick().AddListener([&] { clicks += 10; });
    // Had the removed listener still run, the next tap would bring clicks to 12 instead of 2.
    button->onClick().RemoveListener(other);
    Tap({150, 50});
    EXPECT_EQ(clicks, 2);
    button->onClick().RemoveAllListeners();
    Tap({150, 50});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Events, NonInteractableButtonsBlockButDoNotClick) {
    // Lies under the button and would log any event that slipped through it.
    auto* under = MakeImage("Under", root, 0, 0, 400, 400)->gameObject()->AddComponent<Recorder>();
    (void)under;
    Image* bg = MakeImage("Button", root, 0, 0, 200, 200);
    auto* button = bg->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Frame();
    EXPECT_EQ(bg->rendererColor(), button->normalColor());

    Pointer(true, {100, 100});
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(bg->rendererColor(), button->pressedColor());
    Pointer(false, {100, 100});
    EXPECT_EQ(bg->rendererColor(), button->normalColor());
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    // The tint changes within the call, with no frame in between.
    EXPECT_EQ(bg->rendererColor(), button->disabledColor());
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(Take().empty());  // the button still caught the pointer

    // A group above that forbids interaction does the same, and tints it disabled by the next frame.
    button->SetInteractable(true);
    // The group sits on the canvas object, so it reaches the button from above while the button's
    // own flag stays true.
    auto* group = root->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bg->rendererColor(), button->disabledColor());
    group->SetInteractable(true);
    Tap({100, 100});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Events, DragPastTheThresholdGoesToTheScrollViewAndCancelsTheClick) {
    RectTransform* view = MakeBox("View", root, 0, 0, 400, 400);
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    // The content is 1200 high and pinned to the top of the 400 high view, so it spans y -800 to
    // 400. An item at 1000 inside it therefore shows at 200 to 400.
    RectTransform* content =
        MakeRect("Content", view->gameObject(), {0, 1}, {1, 1}, {0, 0}, {0, 1200}, {0.5f, 1});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Image* item = MakeImage("Item", content->gameObject(), 0, 1000, 400, 200);  // the top 200 of the view
    auto* button = item->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    Frame();

    Pointer(true, {200, 300});
    EXPECT_EQ(EventSystem::pressedObject(), item->gameObject());
    Pointer(true, {200, 306});  // below the threshold: still a press
    EXPECT_FALSE(EventSystem::isDragging());
    Pointer(true, {200, 360});
    EXPECT_TRUE(EventSystem::isDragging());
    // The item's button takes no drags, so the drag climbs to the scroll view, two levels up.
    EXPECT_EQ(EventSystem::draggedObject(), view->gameObject());
    EXPECT_FALSE(button->isPressed());  // the drag took the press away
    // The content follows the whole way from the press point, 360 - 300 = 60, and not just the
    // part after the threshold was passed.
    EXPECT_NEAR(content->anchoredPosition().y, 60, 1e-3f);
    Pointer(false, {200, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(EventSystem::isDragging());
}

TEST_F(Events, ObjectsDestroyedMidPressAreLetGo) {
    Image* bg = MakeImage("Button", root, 0, 0, 200, 200);
    auto* button = bg->gameObject()->AddComponent<Button>();
    int clicks = 0;
    // The object goes away while its own click is being delivered, so the event system must not
    // count on it after the listener returns.
    button->onClick().AddListener([&] {
        ++clicks;
        Destroy(bg->gameObject());  // a close button that removes its window
    });
    Frame();
    Pointer(true, {100, 100});
    Pointer(false, {100, 100});
    EXPECT_EQ(clicks, 1);
    Tap({100, 100});  // gone: nothing under the pointer any more
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    Image* other = MakeImage("Other", root, 0, 0, 200, 200);
    other->gameObject()->AddComponent<Recorder>();
    Frame();
    Pointer(true, {100, 100});
    // Here the object goes away between press and release. The later move and release find no
    // holder, so neither up nor click is logged.
    Destroy(other->gameObject());
    Pointer(true, {100, 150});
    Pointer(false, {100, 150});
    EXPECT_EQ(Take(), (V{"Other:down"}));
    EXPECT_EQ(EventSystem::pressedObject(), nullptr);
}

TEST_F(Events, PointerOverInterfaceAndSwitchingRoutingOff) {
    MakeImage("Panel", root, 0, 0, 500, 500)->gameObject()->AddComponent<Recorder>();
    // The pointer merely hovers, with no button down, and that is enough to count as over the
    // interface.
    Pointer(false, {100, 100});
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    Pointer(true, {800, 800});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    Pointer(false, {800, 800});

    // A scene's event system switched off takes the interface off input altogether.
    auto* es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // Routing worked above without such a component in the world. Once one exists, its enabled
    // state decides.
    es->SetEnabled(false);
    Tap({100, 100});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EXPECT_TRUE(Take().empty());
    es->SetEnabled(true);
    Tap({100, 100});
    EXPECT_EQ(Take(), (V{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(Events, ScriptedTapsFindTheCentreOfNamedElements) {
    RectTransform* panel = MakeBox("Panel", root, 100, 200, 400, 400);
    MakeBox("Button", panel->gameObject(), 100, 100, 200, 100);
    Platform::SetScreenSize(1440, 2560);  // 4/3 pixels per unit
    // The path starts at the canvas object's name. The centre is 100 + 100 + 200 / 2 = 300 across
    // and 200 + 100 + 100 / 2 = 350 up, which is about (400, 466.7) pixels. Plain boxes will do,
    // as no image is needed to be found.
    auto p = EventSystem::ScreenPointOf("Canvas/Panel/Button");
    ASSERT_TRUE(p.has_value());
    ExpectNear(*p, Vector2{300, 350} * (4.0f / 3), 1e-2f);
    EXPECT_FALSE(EventSystem::ScreenPointOf("Canvas/Panel/Missing").has_value());
}

// A scene object is tapped where the main camera shows it; one off the screen cannot be.
TEST_F(Events, ScriptedTapsFindSceneObjectsThroughTheMainCamera) {
    Platform::SetScreenSize(1080, 1920);
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({1, 1, -10});
    cam->AddComponent<Camera>()->SetOrthographicSize(5);  // 10 units high, 5.625 wide
    GameObject* stones = GameObject::Create("Stones");
    GameObject::Create("Stone7", stones)->transform()->SetPosition({3, 4, 0});
    GameObject::Create("Far", stones)->transform()->SetPosition({9, 1, 0});
    auto p = EventSystem::ScreenPointOf("Stones/Stone7");
    ASSERT_TRUE(p.has_value());
    // The stone is 2 right of the camera and 3 above it, with half extents of 2.8125 and 5. From
    // the screen centre that is 540 + 384 = 924 and 960 + 576 = 1536.
    ExpectNear(*p, Vector2{540 + 2 / 2.8125f * 540, 960 + 3 / 5.0f * 960}, 1e-2f);
    // This one is 8 units to the right, well past the half width of 2.8125, so it gives no point
    // even though the object exists.
    EXPECT_FALSE(EventSystem::ScreenPointOf("Stones/Far").has_value());
    EXPECT_FALSE(EventSystem::ScreenPointOf("Stones/Missing").has_value());
}

}  // namespace
}  // namespace uitest
