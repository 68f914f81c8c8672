#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/resources/Asset.h"
#include "engine/resources/FieldCodec.h"

namespace engine {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    float defaultValue = 0;  // ints and bools (0 / 1) fit exactly
};

// Int: Equals, NotEquals, Greater, Less. Float: Greater, Less. Bool: True, False. Trigger: set.
enum class AnimatorConditionMode { Equals, NotEquals, Greater, Less, True, False, Trigger };

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    float threshold = 0;
};

// A switch to another state, taken at once: there is no blending, so the duration is kept only as
// authored. From "any state" (from = -1) it is tested before the current state's own transitions.
struct AnimatorTransition {
    int from = -1;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    float duration = 0;
    bool canTransitionToSelf = false;  // any-state only: may restart the state it points at
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be shared between states
    float speed = 1;
    bool loop = false;
};

// States, parameters and transitions of an animator (one layer). A "*.controller.json" file:
//   { "parameters": [ { "name": "Jump", "type": "trigger" }, { "name": "Dir", "type": "int", "default": 2 }
//   ],
//     "clips": { "idle": { ...clip... } },
//     "states": [ { "name": "Idle", "clip": "idle" },
//                 { "name": "Jump", "clip": { ...clip... }, "speed": 1.5, "loop": false } ],
//     "defaultState": "Idle",
//     "transitions": [ { "from": "Idle", "to": "Jump", "conditions": [ { "parameter": "Jump" } ] },
//                      { "from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1 },
//                      { "from": "any", "to": "Idle",
//                        "conditions": [ { "parameter": "Dir", "mode": "Equals", "value": 0 } ] } ] }
// A state's clip is inline or names an entry of "clips"; "loop" defaults to the clip's own flag.
// Parameter types: int, float, bool, trigger; condition modes: Equals, NotEquals, Greater, Less
// (numbers), True / False (bools; True is the default), Trigger (the default for triggers).
// The default state defaults to the first.
class AnimatorController : public Asset {
public:
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }

    int FindState(std::string_view name) const;      // -1 if none
    int FindParameter(std::string_view name) const;  // -1 if none

    // Reads a controller; null after one error line naming the file and the JSON path.
    static std::unique_ptr<AnimatorController> Parse(const Json& j, const std::string& file);
    static std::unique_ptr<AnimatorController> LoadFile(const std::string& file);

private:
    bool Read(const Json& j, ReadContext& ctx);

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = 0;
};

}  // namespace engine
