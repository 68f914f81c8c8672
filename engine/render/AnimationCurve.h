#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/FieldCodec.h"

namespace engine {

// One key of a curve: the value at a time and the slopes (value per unit of time) arriving at and
// leaving it. An infinite outTangent holds the key's value until the next key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const Keyframe&) const = default;
};

// A function of time through keyframes, cubic Hermite between neighbouring keys, holding the first
// and last values outside them. Evaluation returns each key's value exactly at its time. An empty
// curve evaluates to 0.
//
// Presets run from (0, 0) to (1, 1) and are plain keyframes:
//   linear; easeIn, easeOut (quadratic); easeInOut (smoothstep, cubic);
//   easeInBack, easeOutBack, easeInOutBack (cubic, overshoot by about 10%);
//   easeInBounce, easeOutBounce (the usual four bounces, exact as quadratic pieces);
//   easeInElastic, easeOutElastic (sampled densely with exact slopes; within 1e-3 of the formula).
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time (stable, so two keys at one time make a jump).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static AnimationCurve Constant(float value);
    // A preset by name; false (and out unchanged) for an unknown name.
    static bool FromPreset(std::string_view name, AnimationCurve& out);
    static const std::vector<std::string>& PresetNames();

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    void AddKey(Keyframe key);
    // Time of the last key minus the first; 0 with fewer than two keys.
    float duration() const;

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

// Authored as a preset name ("easeOutBack"), {"preset": name}, or a list of keys, each
// [time, value] / [time, value, inTangent, outTangent] or {"time", "value", "inTangent",
// "outTangent"} (tangents default to 0), in time order; also {"keys": [...]}.
template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const Json& j, AnimationCurve& out, ReadContext& ctx);
};

}  // namespace engine
