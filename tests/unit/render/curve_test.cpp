/*
 * Tests keyframe curves: Hermite evaluation, the named easing presets and the forms a curve can
 * take in JSON. Preset curves are compared with closed formulas written out here in double
 * precision, then with known midpoints and extremes, so a mistake in one table shows up against
 * the other. The JSON test reads each text through FieldCodec with a new ReadContext, and for bad
 * input compares the whole error message, path included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/AnimationCurve.h"

using namespace engine;

namespace {

// A key is {time, value, in tangent, out tangent}. Between times 1 and 3 the slopes 3 and -3 scale
// by the length 2 to 6 and -6, so the midpoint is 2 + (6 + 6) / 8 = 3.5. The tangents of -100 and
// 100 face outwards from the end keys and must have no effect, because the end values are held
// there.
TEST(Curve, HermiteBetweenKeysExactAtKeysHeldOutside) {
    // Asymmetric tangents: swapping in/out, dropping them or forgetting to scale by the segment
    // length all give other values at the midpoints.
    AnimationCurve c({{3, 2, -3, 0}, {1, 2, -100, 3}, {4, 5, 0, 100}});
    struct Case {
        float t, v;
    } cases[] = {
        {-5, 2}, {1, 2}, {2, 3.5f}, {3, 2}, {3.5f, 3.5f}, {4, 5}, {4.0001f, 5}, {50, 5},
    };
    for (auto& k : cases) EXPECT_FLOAT_EQ(c.Evaluate(k.t), k.v) << "t=" << k.t;
    EXPECT_EQ(c.keys().front().time, 1);  // sorted on construction
    EXPECT_FLOAT_EQ(c.duration(), 3);
}

TEST(Curve, EmptySingleStepAndJump) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_EQ(AnimationCurve::Constant(7).Evaluate(-1), 7);
    EXPECT_EQ(AnimationCurve::Constant(7).Evaluate(9), 7);

    const float inf = INFINITY;
    // An infinite out tangent makes a step: the value 1 is held right up to the next key instead
    // of being blended.
    AnimationCurve step({{0, 1, 0, inf}, {1, 3, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 3);

    // Two keys at one time: the curve jumps there, the later key from that time on.
    AnimationCurve jump({{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 0, 0}});
    EXPECT_EQ(jump.Evaluate(0.999f), 0);
    EXPECT_EQ(jump.Evaluate(1), 1);

    AnimationCurve added = AnimationCurve::Linear(0, 0, 2, 4);
    // The line has the value 2 at time 1, so reading 10 there shows that the new key went between
    // the two old ones and not at the end.
    added.AddKey({1, 10, 0, 0});
    EXPECT_EQ(added.keys()[1].value, 10);
    EXPECT_EQ(added.Evaluate(1), 10);
}

// The usual closed forms the presets stand for.
double OutBounce(double x) {
    // The four parabolas meet at height 1. At x = 1 / d the first gives n / d² = 1 and the second
    // 0.25 + 0.75 = 1. For x = 0.5 the second applies: 7.5625 * 0.04545² + 0.75 = 0.765625, the
    // midpoint expected further down.
    const double n = 7.5625, d = 2.75;
    if (x < 1 / d) return n * x * x;
    if (x < 2 / d) return n * (x - 1.5 / d) * (x - 1.5 / d) + 0.75;
    if (x < 2.5 / d) return n * (x - 2.25 / d) * (x - 2.25 / d) + 0.9375;
    return n * (x - 2.625 / d) * (x - 2.625 / d) + 0.984375;
}
double OutElastic(double x) {
    if (x <= 0) return 0;
    // The wave below has not quite died out at x = 1, where it would give about 1.0005, so the end
    // is pinned to exactly 1.
    if (x >= 1) return 1;
    return std::exp2(-10 * x) * std::sin((10 * x - 0.75) * 2 * std::numbers::pi / 3) + 1;
}
// Gives the expected value of a preset at x in 0 to 1. The "in" forms of bounce and elastic are
// the "out" forms turned about the centre, 1 - f(1 - x). A name without a formula fails the test,
// so a new preset needs a line here too.
double Formula(const std::string& name, double x) {
    const double c1 = 1.70158, c2 = c1 * 1.525;
    if (name == "linear") return x;
    if (name == "easeIn") return x * x;
    if (name == "easeOut") return 1 - (1 - x) * (1 - x);
    if (name == "easeInOut") return x * x * (3 - 2 * x);
    if (name == "easeInBack") return (c1 + 1) * x * x * x - c1 * x * x;
    if (name == "easeOutBack") return 1 + (c1 + 1) * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
    if (name == "easeInOutBack")
        return x < 0.5 ? std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2) / 2
                       : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (2 * x - 2) + c2) + 2) / 2;
    if (name == "easeOutBounce") return OutBounce(x);
    if (name == "easeInBounce") return 1 - OutBounce(1 - x);
    if (name == "easeOutElastic") return OutElastic(x);
    if (name == "easeInElastic") return 1 - OutElastic(1 - x);
    ADD_FAILURE() << "no formula for " << name;
    return 0;
}

TEST(Curve, PresetsFollowTheirFormulasAndHoldPastTheEnds) {
    // Pins the number of presets to the eleven that Formula and the midpoint table cover; adding
    // one means extending both.
    ASSERT_EQ(AnimationCurve::PresetNames().size(), 11u);
    for (const std::string& name : AnimationCurve::PresetNames()) {
        AnimationCurve c;
        ASSERT_TRUE(AnimationCurve::FromPreset(name, c)) << name;
        EXPECT_EQ(c.Evaluate(0), 0) << name;
        EXPECT_EQ(c.Evaluate(1), 1) << name;
        // Tweens step slightly past both ends.
        EXPECT_EQ(c.Evaluate(-0.02f), 0) << name;
        EXPECT_EQ(c.Evaluate(1.02f), 1) << name;
        // The other presets are made of polynomials of degree three or less, which Hermite
        // segments can match exactly. The elastic ones multiply an exponential by a sine, so keys
        // can only approximate them and need the wider tolerance.
        const double tolerance = name.find("Elastic") != std::string::npos ? 1e-3 : 1e-5;
        // Leaves out x = 0 and x = 1, which were compared exactly above.
        for (int i = 1; i < 40; ++i) {
            double x = i / 40.0;
            EXPECT_NEAR(c.Evaluate(static_cast<float>(x)), Formula(name, x), tolerance)
                << name << " at " << x;
        }
    }
    AnimationCurve unchanged = AnimationCurve::Constant(3);
    // An unknown name returns false and must leave the caller's curve as it was.
    EXPECT_FALSE(AnimationCurve::FromPreset("wobble", unchanged));
    EXPECT_EQ(unchanged, AnimationCurve::Constant(3));
}

TEST(Curve, PresetMidpointsAndOvershoot) {
    struct Case {
        const char* name;
        float atHalf, min, max;
    } cases[] = {
        {"linear", 0.5f, 0, 1},
        {"easeIn", 0.25f, 0, 1},
        {"easeOut", 0.75f, 0, 1},
        {"easeInOut", 0.5f, 0, 1},
        {"easeInBack", -0.0876975f, -0.1002f, 1},
        {"easeOutBack", 1.0876975f, 0, 1.1002f},
        {"easeInOutBack", 0.5f, -0.1f, 1.1f},
        {"easeOutBounce", 0.765625f, 0, 1},
        {"easeInBounce", 0.234375f, 0, 1},
        {"easeOutElastic", 1.015625f, 0, 1.372f},
        {"easeInElastic", -0.015625f, -0.372f, 1},
    };
    for (auto& k : cases) {
        AnimationCurve c;
        ASSERT_TRUE(AnimationCurve::FromPreset(k.name, c));
        EXPECT_NEAR(c.Evaluate(0.5f), k.atHalf, 1e-3) << k.name;
        // Starting both at 0 is sound because the presets start at 0, so it lies within their
        // range. Sampling 1001 points can miss the true peak slightly, which the 2e-3 below
        // absorbs.
        float lo = 0, hi = 0;
        for (int i = 0; i <= 1000; ++i) {
            float v = c.Evaluate(i / 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_NEAR(lo, k.min, 2e-3) << k.name;
        EXPECT_NEAR(hi, k.max, 2e-3) << k.name;
    }
}

// Left out tangents read as 0, both in the short list form and in the object form. The keys may
// stand alone or under "keys", and a preset may be a bare string or an object.
TEST(Curve, Authored) {
    AnimationCurve back;
    AnimationCurve::FromPreset("easeOutBack", back);
    struct Case {
        const char* json;
        AnimationCurve want;
    } good[] = {
        {R"("easeOutBack")", back},
        {R"({"preset": "easeOutBack"})", back},
        {R"([[0, 0], [1, 2, 0.5, 0.25]])", AnimationCurve({{0, 0, 0, 0}, {1, 2, 0.5f, 0.25f}})},
        {R"([{"time": 1, "value": 3, "outTangent": 2}])", AnimationCurve({{1, 3, 0, 2}})},
        {R"({"keys": [[0, 1]]})", AnimationCurve::Constant(1)},
    };
    for (auto& k : good) {
        ReadContext ctx("a.prefab.json");
        AnimationCurve c;
        EXPECT_TRUE(FieldCodec<AnimationCurve>::Read(Json::parse(k.json), c, ctx)) << k.json << ctx.error();
        EXPECT_EQ(c, k.want) << k.json;
    }

    // The path in each message points at the offending part: /1 is the second key, /0/1 the value
    // of the first. Keys out of order are refused here, although the constructor sorts the ones it
    // is given.
    struct Bad {
        const char* json;
        const char* error;
    } bad[] = {
        {R"("wobble")", "a.prefab.json: /: unknown curve preset 'wobble'"},
        {R"({"preset": 3})", "a.prefab.json: /preset: expected a curve preset name"},
        {R"([])", "a.prefab.json: /: a curve needs at least one key"},
        {R"([[1, 0], [0, 1]])", "a.prefab.json: /1: keys out of time order"},
        {R"([[0, 0], [1]])", "a.prefab.json: /1: a key is [time, value] or [time, value, in, out]"},
        {R"([[0, "x"]])", "a.prefab.json: /0/1: expected a number"},
        {R"([{"time": 0, "val": 1}])", "a.prefab.json: /0/val: unknown key field"},
        {R"([{"time": 0}])", "a.prefab.json: /0: a key needs time and value"},
        {R"(5)", "a.prefab.json: /: expected a curve: a preset name or a list of keys"},
    };
    for (auto& k : bad) {
        ReadContext ctx("a.prefab.json");
        AnimationCurve c;
        EXPECT_FALSE(FieldCodec<AnimationCurve>::Read(Json::parse(k.json), c, ctx)) << k.json;
        EXPECT_EQ(ctx.error(), k.error);
    }
}

}  // namespace
