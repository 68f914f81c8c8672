/*
 * Builds curves from key lists, preset names or JSON, and evaluates them as cubic pieces. The
 * codec chooses ReadPreset or ReadKeys by the shape of the JSON, and both assign the result only
 * once it is complete. Presets are ordinary keys generated on request through the Presets() table,
 * where bounce and elastic "in" forms are mirrored from the "out" forms. Evaluate and AddKey use
 * binary search, so the keys must stay in time order, which the constructor establishes.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace engine {

namespace {

constexpr float kBack = 1.70158f;  // the classic 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;

std::vector<Keyframe> Mirror(const std::vector<Keyframe>& keys) {
    // g(x) = 1 - f(1 - x): times and values flip, slopes keep their sign but swap sides.
    std::vector<Keyframe> out;
    // Walking backwards keeps the new times ascending. A key at (0.25, 1) with slopes in a, out b
    // becomes (0.75, 0) with in b, out a.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        out.push_back({1 - it->time, 1 - it->value, it->outTangent, it->inTangent});
    return out;
}

// Every bounce is a parabola n * (x - c)^2 + floor, so one Hermite segment per bounce is exact.
std::vector<Keyframe> OutBounce() {
    // The slopes differ on the two sides of each contact with 1: at 1/d the first arc arrives with
    // 2 * 7.5625 / 2.75 = 5.5 and the next leaves with -2.75. Each later bounce leaves with half
    // the slope of the one before: -1.375, then -0.6875.
    constexpr float n = 7.5625f, d = 2.75f;
    return {{0, 0, 0, 0},
            {1 / d, 1, 2 * n / d, -n / d},
            {2 / d, 1, n / d, -n / (2 * d)},
            {2.5f / d, 1, n / (2 * d), -n / (4 * d)},
            {1, 1, n / (4 * d), 0}};
}

std::vector<Keyframe> OutElastic() {
    // Not a polynomial: sampled with the exact slope at each key, which keeps the Hermite
    // segments within about 1e-4 of the formula.
    constexpr double c = 2 * std::numbers::pi / 3;
    auto f = [&](double x) { return std::exp2(-10 * x) * std::sin((10 * x - 0.75) * c) + 1; };
    // The derivative of f by the product rule; it must be changed together with f, or the segments
    // bend away from the formula between keys.
    auto df = [&](double x) {
        double a = (10 * x - 0.75) * c;
        return std::exp2(-10 * x) * (10 * c * std::cos(a) - 10 * std::numbers::ln2 * std::sin(a));
    };
    constexpr int kSegments = 64;
    std::vector<Keyframe> keys;
    // Inclusive, so 64 segments get 65 keys and the last lies exactly at 1. Equal slopes on both
    // sides keep the joins smooth.
    for (int i = 0; i <= kSegments; ++i) {
        double x = static_cast<double>(i) / kSegments;
        float slope = static_cast<float>(df(x));
        keys.push_back({static_cast<float>(x), static_cast<float>(f(x)), slope, slope});
    }
    keys.front().value = 0;
    keys.back().value = 1;  // the formula ends 5e-4 short of settling; the preset lands exactly
    return keys;
}

// The keys are held as a function, so a preset's list is built only when FromPreset asks for it.
struct Preset {
    const char* name;
    std::function<std::vector<Keyframe>()> keys;
};

const std::vector<Preset>& Presets() {
    static const std::vector<Preset> presets = {
        {"linear",
         [] {
             return std::vector<Keyframe>{{0, 0, 1, 1}, {1, 1, 1, 1}};
         }},
        {"easeIn",
         [] {
             // This is x * x, whose slope at 1 is 2: at 0.5 the Hermite sum is 0.5 - 0.125 * 2 =
             // 0.25.
             return std::vector<Keyframe>{{0, 0, 0, 0}, {1, 1, 2, 2}};
         }},
        {"easeOut",
         [] {
             return std::vector<Keyframe>{{0, 0, 2, 2}, {1, 1, 0, 0}};
         }},
        {"easeInOut",
         [] {
             // With both slopes 0 only the value terms remain, giving 3x^2 - 2x^3.
             return std::vector<Keyframe>{{0, 0, 0, 0}, {1, 1, 0, 0}};
         }},
        // (c + 1) x^3 - c x^2 and its mirror: cubics, so two keys are exact.
        {"easeInBack",
         [] {
             // The slope at 1 is 3(c + 1) - 2c = c + 3, about 4.70.
             return std::vector<Keyframe>{{0, 0, 0, 0}, {1, 1, kBack + 3, kBack + 3}};
         }},
        {"easeOutBack",
         [] {
             return std::vector<Keyframe>{{0, 0, kBack + 3, kBack + 3}, {1, 1, 0, 0}};
         }},
        {"easeInOutBack",
         [] {
             // Two cubics joined at the midpoint, each a half-size copy of the back curve; halving
             // both time and value leaves the joining slope at c + 3, here with the larger
             // constant.
             return std::vector<Keyframe>{
                 {0, 0, 0, 0}, {0.5f, 0.5f, kBackInOut + 3, kBackInOut + 3}, {1, 1, 0, 0}};
         }},
        {"easeOutBounce", OutBounce},
        {"easeInBounce", [] { return Mirror(OutBounce()); }},
        {"easeOutElastic", OutElastic},
        {"easeInElastic", [] { return Mirror(OutElastic()); }},
    };
    return presets;
}

bool ReadKey(const Json& j, Keyframe& k, ReadContext& ctx) {
    auto number = [&](const Json& v, float& out) { return FieldCodec<float>::Read(v, out, ctx); };
    if (j.is_array()) {
        if (j.size() != 2 && j.size() != 4)
            return ctx.Error("a key is [time, value] or [time, value, in, out]");
        // Array positions map to fields in this order; a two-element key leaves both tangents at
        // 0.
        float* fields[] = {&k.time, &k.value, &k.inTangent, &k.outTangent};
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(ctx, i);
            if (!number(j[i], *fields[i])) return false;
        }
        return true;
    }
    if (j.is_object()) {
        static const std::pair<const char*, float Keyframe::*> names[] = {
            {"time", &Keyframe::time},
            {"value", &Keyframe::value},
            {"inTangent", &Keyframe::inTangent},
            {"outTangent", &Keyframe::outTangent}};
        for (auto it = j.begin(); it != j.end(); ++it) {
            ReadContext::Scope s(ctx, it.key());
            auto n = std::find_if(std::begin(names), std::end(names),
                                  [&](auto& p) { return it.key() == p.first; });
            if (n == std::end(names)) return ctx.Error("unknown key field");
            if (!number(*it, k.*(n->second))) return false;
        }
        if (!j.contains("time") || !j.contains("value")) return ctx.Error("a key needs time and value");
        return true;
    }
    return ctx.Error("expected a key");
}

bool ReadKeys(const Json& j, AnimationCurve& out, ReadContext& ctx) {
    if (j.empty()) return ctx.Error("a curve needs at least one key");
    // Parsed into a local list so that an error in a later key leaves out untouched.
    std::vector<Keyframe> keys(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        ReadContext::Scope s(ctx, i);
        if (!ReadKey(j[i], keys[i], ctx)) return false;
        // The constructor would sort the keys anyway, but disorder in authored data is reported as
        // an error. Equal times pass, since they form a jump.
        if (i > 0 && keys[i].time < keys[i - 1].time) return ctx.Error("keys out of time order");
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

bool ReadPreset(const Json& j, AnimationCurve& out, ReadContext& ctx) {
    if (!j.is_string()) return ctx.Error("expected a curve preset name");
    if (!AnimationCurve::FromPreset(j.get<std::string>(), out))
        return ctx.Error("unknown curve preset '" + j.get<std::string>() + "'");
    return true;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stability matters for a jump: of two keys at one time, the first ends the segment on the
    // left and the second starts the one on the right.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero below; the end value wins.
    if (t1 == t0) return Constant(v1);
    // Giving both ends the slope of the chord makes the cubic a straight line: (0, 2) to (4, 10)
    // has slope 2 throughout.
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0, value, 0, 0}});
}

bool AnimationCurve::FromPreset(std::string_view name, AnimationCurve& out) {
    for (auto& p : Presets())
        if (name == p.name) {
            out = AnimationCurve(p.keys());
            return true;
        }
    return false;
}

const std::vector<std::string>& AnimationCurve::PresetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& p : Presets()) n.emplace_back(p.name);
        return n;
    }();
    return names;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // NaN has to be caught here: it fails every comparison, so the search below would return end()
    // and b would read past the last key.
    if (time <= keys_.front().time || std::isnan(time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The time now lies strictly between the first and last key, so next has a key before it and
    // is not end(). Also a.time <= time < b.time, which keeps dt above zero even around keys that
    // share a time.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // An infinite slope would turn the sum below into infinity or NaN, so either side being
    // infinite holds the earlier value.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float dt = b.time - a.time;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Slopes are per unit of time, so dt scales them to the segment. From (0, 0) with slope 0 to
    // (2, 4) with slope 4, time 1 gives s = 0.5 and 0.5 * 4 - 0.125 * 2 * 4 = 1.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void AnimationCurve::AddKey(Keyframe key) {
    // Inserting after keys with the same time matches the constructor's stable order, so the added
    // key becomes the right side of the jump.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::duration() const {
    return keys_.size() < 2 ? 0 : keys_.back().time - keys_.front().time;
}

bool FieldCodec<AnimationCurve>::Read(const Json& j, AnimationCurve& out, ReadContext& ctx) {
    if (j.is_string()) return ReadPreset(j, out, ctx);
    if (j.is_array()) return ReadKeys(j, out, ctx);
    // The size check refuses extra fields: an object with "preset" and anything else falls through
    // to the error at the end.
    if (j.is_object() && j.size() == 1 && j.contains("preset")) {
        ReadContext::Scope s(ctx, "preset");
        return ReadPreset(j["preset"], out, ctx);
    }
    if (j.is_object() && j.size() == 1 && j.contains("keys") && j["keys"].is_array()) {
        ReadContext::Scope s(ctx, "keys");
        return ReadKeys(j["keys"], out, ctx);
    }
    return ctx.Error("expected a curve: a preset name or a list of keys");
}

}  // namespace engine
