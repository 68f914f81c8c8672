/*
 * Runs the tween kinds through two tables. A row holds a function that builds an object with its
 * tween, one that reads the animated property as plain floats, and the expected numbers, so one
 * test body serves kinds with different value types. The first table checks the value midway and
 * after Stop, the second holds the curve at a constant and checks what Play writes. Single tests
 * then cover stopping in mid-run, an object that has not woken and a missing target. A frame is a
 * quarter second and a run one second, so each frame moves progress by 0.25.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Tweener/TweenAlpha.h"
#include "game/Tweener/TweenColor.h"
#include "game/Tweener/TweenPosition.h"
#include "game/Tweener/TweenRotation.h"
#include "game/Tweener/TweenScale.h"
#include "game/Tweener/TweenUIAlpha.h"
#include "game/Tweener/TweenUIColor.h"
#include "game/Tweener/TweenUIPosition.h"
#include "game/Tweener/TweenUIRotation.h"
#include "game/Tweener/TweenUIScale.h"
#include "game/Tweener/TweenUITextAlpha.h"
#include "game/Tweener/TweenUITextColor.h"
#include "tweener_fixture.h"

namespace tweentest {
namespace {

using namespace Tweener;
using Values = std::vector<float>;

// These overloads flatten engine types into float lists that one comparison can handle. A Vector2
// gives two numbers, so rows that read an anchored position expect two, not three.
Values Of(Vector3 v) {
    return {v.x, v.y, v.z};
}
Values Of(Vector2 v) {
    return {v.x, v.y};
}
Values Of(Color c) {
    return {c.r, c.g, c.b, c.a};
}

void ExpectValues(const Values& actual, const Values& expected, const std::string& what) {
    // Stops here on a size mismatch, which keeps the loop below from reading past the shorter
    // list. It leaves only this function, not the calling test.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " [" << i << "]";
}

// Three different channels, none of them 0 or 1, so an alpha tween that disturbs the colour or
// mixes up channels is noticed.
const Color kTint{0.2f, 0.4f, 0.6f, 1};

// Builds the tween (and what it animates) on a fresh object; reads the animated property.
struct Kind {
    // Becomes the test's name suffix, so it has to be unique in its table and use only letters,
    // digits and underscores.
    std::string name;
    std::function<Tween*(GameObject*)> make;
    // Has to read the same property that the tween from make writes.
    std::function<Values(GameObject*)> read;
};

// Gives the object a RectTransform before the component is added. Anchored relies on this for its
// cast.
template <class T>
T* WithRect(GameObject* g) {
    g->SetTransformType<RectTransform>();
    return g->AddComponent<T>();
}

// Tints the target and fades from 0.2 to 1, so halfway the alpha is 0.2 + 0.8 * 0.5 = 0.6 while
// red, green and blue keep the tint.
template <class Target, class Tw>
Tw* AlphaTween(GameObject* g, bool rect) {
    Target* target = rect ? WithRect<Target>(g) : g->AddComponent<Target>();
    target->SetColor(kTint);
    auto* t = g->AddComponent<Tw>();
    t->_fromColor = 0.2f;
    t->_toColor = 1;
    return t;
}

// Goes from opaque red to fully clear blue. Red, blue and alpha all change, and halfway gives 0.5,
// 0, 0.5, 0.5.
template <class Target, class Tw>
Tw* ColorTween(GameObject* g, bool rect) {
    if (rect)
        WithRect<Target>(g);
    else
        g->AddComponent<Target>();
    auto* t = g->AddComponent<Tw>();
    t->_fromColor = {1, 0, 0, 1};
    t->_toColor = {0, 0, 1, 0};
    return t;
}

// Target has to be the component type that the row's make function added, because the lookup
// result is used without a check.
template <class Target>
Values ColorOf(GameObject* g) {
    return Of(g->GetComponent<Target>()->color());
}

// Picks the fields to fill at compile time, by testing which names the tween type has. A type with
// neither scale nor rotation fields is taken to be a position tween, and one without those fields
// either does not compile.
template <class Tw>
Tw* VectorTween(GameObject* g, bool rect, Vector3 from, Vector3 to) {
    if (rect) g->SetTransformType<RectTransform>();
    auto* t = g->AddComponent<Tw>();
    if constexpr (requires { t->_fromScale; }) {
        t->_fromScale = from;
        t->_toScale = to;
    } else if constexpr (requires { t->_fromRotation; }) {
        t->_fromRotation = from;
        t->_toRotation = to;
    } else {
        t->_fromPosition = from;
        t->_toPosition = to;
    }
    return t;
}

Values LocalPosition(GameObject* g) {
    return Of(g->transform()->localPosition());
}
Values WorldPosition(GameObject* g) {
    return Of(g->transform()->position());
}
Values Euler(GameObject* g) {
    return Of(g->transform()->localEulerAngles());
}
Values Scale(GameObject* g) {
    return Of(g->transform()->localScale());
}
// The cast is valid only for objects that were given a RectTransform, as the builders do when rect
// is true.
Values Anchored(GameObject* g) {
    return Of(static_cast<RectTransform*>(g->transform())->anchoredPosition());
}

// Under a parent at x = 10, so local and world positions differ.
GameObject* Placed(GameObject* g) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalPosition({10, 0, 0});
    g->SetParent(parent, false);
    return g;
}

struct WriteCase {
    Kind kind;
    Values halfway;  // after two quarter-second frames of a one-second run
    // The from value, whatever the progress was when Stop was called.
    Values stopped;
};

class TweenKinds : public TweenTest, public ::testing::WithParamInterface<WriteCase> {};

// Two frames bring progress to 0.5, so the expected numbers are the midpoints of from and to. Stop
// is called in mid-run, which shows that it goes back to the start instead of freezing the current
// value.
TEST_P(TweenKinds, WriteTheirPropertyAndStopPutsBackTheFromValue) {
    const WriteCase& c = GetParam();
    GameObject* g = GameObject::Create("Target");
    Tween* tw = c.kind.make(g);
    tw->Play();
    Frames(2);
    ExpectValues(c.kind.read(g), c.halfway, "halfway");
    tw->Stop();
    ExpectValues(c.kind.read(g), c.stopped, "stopped");
}

// The lambda at the end names each test after its row, so a failure reports the kind and not an
// index.
INSTANTIATE_TEST_SUITE_P(
    All, TweenKinds,
    ::testing::Values(
        WriteCase{{"Alpha", [](GameObject* g) { return AlphaTween<SpriteRenderer, TweenAlpha>(g, false); },
                   ColorOf<SpriteRenderer>},
                  {0.2f, 0.4f, 0.6f, 0.6f},
                  {0.2f, 0.4f, 0.6f, 0.2f}},
        WriteCase{{"Color", [](GameObject* g) { return ColorTween<SpriteRenderer, TweenColor>(g, false); },
                   ColorOf<SpriteRenderer>},
                  {0.5f, 0, 0.5f, 0.5f},
                  {1, 0, 0, 1}},
        WriteCase{{"LocalPosition",
                   [](GameObject* g) {
                       return VectorTween<TweenPosition>(Placed(g), false, {0, 0, 0}, {2, 4, 6});
                   },
                   LocalPosition},
                  {1, 2, 3},
                  {0, 0, 0}},
        WriteCase{{"WorldPosition",
                   [](GameObject* g) {
                       auto* t = VectorTween<TweenPosition>(Placed(g), false, {0, 0, 0}, {2, 4, 6});
                       // Set before Play, since Play already writes a value. The expected numbers
                       // match the local row, but here they are read in world space.
                       t->_isLocal = false;
                       return t;
                   },
                   WorldPosition},
                  {1, 2, 3},
                  {0, 0, 0}},
        WriteCase{{"Rotation",
                   [](GameObject* g) {
                       // Turns about z alone: halfway between 10 and 90 degrees is 50.
                       return VectorTween<TweenRotation>(g, false, {0, 0, 10}, {0, 0, 90});
                   },
                   Euler},
                  {0, 0, 50},
                  {0, 0, 10}},
        WriteCase{{"Scale",
                   [](GameObject* g) {
                       // The axes cover different distances, 2, 4 and 0, so a tween that used one
                       // axis for all of them would fail.
                       return VectorTween<TweenScale>(g, false, {1, 1, 1}, {3, 5, 1});
                   },
                   Scale},
                  {2, 3, 1},
                  {1, 1, 1}},
        WriteCase{{"UIAlpha", [](GameObject* g) { return AlphaTween<Image, TweenUIAlpha>(g, true); },
                   ColorOf<Image>},
                  {0.2f, 0.4f, 0.6f, 0.6f},
                  {0.2f, 0.4f, 0.6f, 0.2f}},
        WriteCase{{"UIColor", [](GameObject* g) { return ColorTween<Image, TweenUIColor>(g, true); },
                   ColorOf<Image>},
                  {0.5f, 0, 0.5f, 0.5f},
                  {1, 0, 0, 1}},
        WriteCase{{"UIPosition",
                   [](GameObject* g) {
                       // The z values 5 and 9 have no counterpart in the two-number anchored
                       // position and do not show in the result.
                       return VectorTween<TweenUIPosition>(g, true, {0, 0, 5}, {100, -50, 9});
                   },
                   Anchored},
                  {50, -25},
                  {0, 0}},
        WriteCase{{"UIRotation",
                   [](GameObject* g) {
                       return VectorTween<TweenUIRotation>(g, true, {0, 0, 10}, {0, 0, 90});
                   },
                   Euler},
                  {0, 0, 50},
                  {0, 0, 10}},
        WriteCase{{"UIScale",
                   [](GameObject* g) {
                       return VectorTween<TweenUIScale>(g, true, {1, 1, 1}, {3, 5, 1});
                   },
                   Scale},
                  {2, 3, 1},
                  {1, 1, 1}},
        WriteCase{{"UITextAlpha", [](GameObject* g) { return AlphaTween<Text, TweenUITextAlpha>(g, true); },
                   ColorOf<Text>},
                  {0.2f, 0.4f, 0.6f, 0.6f},
                  {0.2f, 0.4f, 0.6f, 0.2f}},
        WriteCase{{"UITextColor", [](GameObject* g) { return ColorTween<Text, TweenUITextColor>(g, true); },
                   ColorOf<Text>},
                  {0.5f, 0, 0.5f, 0.5f},
                  {1, 0, 0, 1}}),
    [](const auto& info) { return info.param.kind.name; });

struct CurveCase {
    std::string name;
    std::function<Tween*(GameObject*)> make;
    std::function<Values(GameObject*)> read;
    // What the curve returns at any time, chosen outside 0 to 1 to reach past the ends of the
    // range.
    float curveValue;
    // The property right after Play, with no frame stepped.
    Values written;
};

class CurveEnds : public TweenTest, public ::testing::WithParamInterface<CurveCase> {};

// Play writes the curve's value at once, so a constant curve shows how each form treats it.
TEST_P(CurveEnds, OvershootFormsPassTheEndsAndPlainLerpsClamp) {
    const CurveCase& c = GetParam();
    GameObject* g = GameObject::Create("Target");
    Tween* tw = c.make(g);
    // The curve has to be in place before Play, because the value is written during that call.
    tw->_curve = AnimationCurve::Constant(c.curveValue);
    tw->Play();
    ExpectValues(c.read(g), c.written, c.name);
}

// Shortens the rows below, which differ only in their ends and curve value.
Tween* UIScale(GameObject* g, Vector3 from, Vector3 to) {
    return VectorTween<TweenUIScale>(g, true, from, to);
}

// Scale and UI position follow the curve beyond its ends, which lets a pop-up overshoot. Alpha,
// colour, plain position and rotation stop at the nearer end: a curve of 1.3 would take alpha to
// 0.2 + 0.8 * 1.3 = 1.24, but 1 is written.
INSTANTIATE_TEST_SUITE_P(
    All, CurveEnds,
    ::testing::Values(CurveCase{"UIScaleAboveOne",
                                [](GameObject* g) {
                                    return UIScale(g, {0, 0, 0}, {1, 1, 1});
                                },
                                Scale,
                                1.2f,
                                {1.2f, 1.2f, 1.2f}},
                      CurveCase{"UIScaleBelowZero",
                                [](GameObject* g) {
                                    return UIScale(g, {0, 0, 0}, {1, 1, 1});
                                },
                                Scale,
                                -0.1f,
                                {-0.1f, -0.1f, -0.1f}},
                      // A non-zero from value is added once more past the end.
                      CurveCase{"UIScaleFromOne",
                                [](GameObject* g) {
                                    // The plain extension would be 1 + 1 * 1.1 = 2.1, and the
                                    // extra from value of 1 makes it 3.1.
                                    return UIScale(g, {1, 1, 1}, {2, 2, 2});
                                },
                                Scale,
                                1.1f,
                                {3.1f, 3.1f, 3.1f}},
                      CurveCase{"ScaleFromOneBelowZero",
                                [](GameObject* g) {
                                    // Below zero the from value is left out: the distance of 1
                                    // times -0.5 gives -0.5, where a straight extension of the
                                    // line would give 0.5.
                                    return VectorTween<TweenScale>(g, false, {1, 1, 1}, {2, 2, 2});
                                },
                                Scale,
                                -0.5f,
                                {-0.5f, -0.5f, -0.5f}},
                      CurveCase{"UIPositionAboveOne",
                                [](GameObject* g) {
                                    // From zero the overshoot is a plain product: 10 * 1.2 = 12
                                    // and 20 * 1.2 = 24.
                                    return VectorTween<TweenUIPosition>(g, true, {0, 0, 0}, {10, 20, 0});
                                },
                                Anchored,
                                1.2f,
                                {12, 24}},
                      CurveCase{
                          "AlphaClamped",
                          [](GameObject* g) { return AlphaTween<SpriteRenderer, TweenAlpha>(g, false); },
                          ColorOf<SpriteRenderer>,
                          1.3f,
                          {0.2f, 0.4f, 0.6f, 1}},
                      CurveCase{"UITextAlphaClampedBelow",
                                [](GameObject* g) { return AlphaTween<Text, TweenUITextAlpha>(g, true); },
                                ColorOf<Text>,
                                -0.3f,
                                {0.2f, 0.4f, 0.6f, 0.2f}},
                      CurveCase{"ColorClamped",
                                [](GameObject* g) { return ColorTween<Image, TweenUIColor>(g, true); },
                                ColorOf<Image>,
                                1.3f,
                                {0, 0, 1, 0}},
                      CurveCase{"PositionClamped",
                                [](GameObject* g) {
                                    // Unclamped, 1.5 would give 3, 6, 9. The result stays at the
                                    // to value.
                                    return VectorTween<TweenPosition>(g, false, {0, 0, 0}, {2, 4, 6});
                                },
                                LocalPosition,
                                1.5f,
                                {2, 4, 6}},
                      CurveCase{"RotationClamped",
                                [](GameObject* g) {
                                    // A curve of -1 would lead to -70 degrees, but the result
                                    // stays at the from value of 10.
                                    return VectorTween<TweenRotation>(g, false, {0, 0, 10}, {0, 0, 90});
                                },
                                Euler,
                                -1,
                                {0, 0, 10}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, AlphaStopRestoresTheColourOfItsLastWrite) {
    GameObject* g = GameObject::Create("Target");
    auto* tw = AlphaTween<SpriteRenderer, TweenAlpha>(g, false);
    auto* sprite = g->GetComponent<SpriteRenderer>();
    tw->Play();
    Frame();
    // Changes the colour behind the tween's back. Stop must bring back the tint, which shows that
    // the tween keeps the colour it wrote and does not read the sprite again. Only the alpha goes
    // to its from value of 0.2.
    sprite->SetColor(Color::green());
    tw->Stop();
    ExpectValues(Of(sprite->color()), {0.2f, 0.4f, 0.6f, 0.2f}, "after stop");
}

TEST_F(TweenTest, UIPositionStopEndJumpsToTheEndAndKeepsRunning) {
    GameObject* g = GameObject::Create("Target");
    auto* tw = VectorTween<TweenUIPosition>(g, true, {0, 0, 0}, {100, 40, 0});
    tw->Play();
    Frame();
    tw->StopEnd();
    ExpectValues(Anchored(g), {100, 40}, "at once");
    EXPECT_TRUE(tw->isPlay());
    Frame();
    ExpectValues(Anchored(g), {50, 20}, "next frame");
}

TEST_F(TweenTest, ATweenPlayedBeforeItsObjectWokeFindsItsTarget) {
    GameObject* g = GameObject::Create("Target");
    // Switched off before the components are added, so they have had no chance to wake. Play
    // therefore has to look up the target itself, and red appears without a frame being stepped.
    g->SetActive(false);
    auto* sprite = g->AddComponent<SpriteRenderer>();
    auto* tw = g->AddComponent<TweenColor>();
    tw->_fromColor = Color::red();
    tw->Play();
    EXPECT_EQ(sprite->color(), Color::red());
}

TEST_F(TweenTest, ATweenWithNothingToAnimateLogsOnceAndStillRunsItsCourse) {
    // Capturing starts before the tween exists, so a message logged at any point of its life is
    // counted.
    Log::Capture log;
    GameObject* g = GameObject::Create("Bare");
    auto* tw = g->AddComponent<TweenUIAlpha>();
    int ends = 0;
    tw->Play([&] { ++ends; });
    // Six frames are 1.5 s, past the end of the one-second run. The callback still comes once, so
    // code waiting for the tween does not hang, and the error is not repeated for each frame.
    Frames(6);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Tween has nothing to animate: Bare"});
}

}  // namespace
}  // namespace tweentest
