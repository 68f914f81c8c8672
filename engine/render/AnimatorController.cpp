/*
 * Turns a controller's JSON into parameters, states and transitions that refer to each other by
 * index, and registers the loader that does so for Resources. LoadFile reads and parses the text,
 * Parse hands it to Read, and Read fills the object section by section, with names checked against
 * the sections already read. The helpers return false after setting an error in ctx, and the first
 * false ends the load: Parse logs it and returns null, so it does not hand out a partly filled
 * controller.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>
#include <map>

#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

// Defined above the registration because it is used there, and objects in one file are initialised
// from top to bottom.
const std::vector<std::string> kExtensions = {".controller.json"};

[[maybe_unused]] const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<AnimatorController>(
        kExtensions, [](const std::string& path) -> std::unique_ptr<AnimatorController> {
            std::string file = Resources::FindFile(path, kExtensions);
            // A file that is not found gives null without a log line here; the other failures are
            // logged by LoadFile or Parse.
            if (file.empty()) return nullptr;
            return AnimatorController::LoadFile(file);
        });
    return true;
}();

// Beyond refusing unknown keys, so that a misspelt field is an error, this guarantees an object:
// the readers call it before they look up any key.
bool CheckFields(const Json& j, std::initializer_list<std::string_view> allowed, const char* what,
                 ReadContext& ctx) {
    if (!j.is_object()) return ctx.Error(std::string("expected ") + what);
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end()) {
            ReadContext::Scope s(ctx, it.key());
            return ctx.Error(std::string("unknown ") + what + " field");
        }
    return true;
}

// A missing key counts as success and leaves out as it was, which is how the defaults already in
// the target survive.
template <class T>
bool Optional(const Json& j, const char* key, T& out, ReadContext& ctx) {
    if (!j.contains(key)) return true;
    ReadContext::Scope s(ctx, key);
    return FieldCodec<T>::Read(j[key], out, ctx);
}

// Missing, non-string and empty all fail alike, so callers hold a non-empty name when this returns
// true.
bool Name(const Json& j, const char* key, std::string& out, ReadContext& ctx) {
    ReadContext::Scope s(ctx, key);
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
        return ctx.Error("expected a name");
    out = j[key].get<std::string>();
    return true;
}

// Fills one parameter. The default is stored as a float whatever the type, true as 1 and false as
// 0, in the form Animator copies into values_; without one the field keeps its initial value.
bool ReadParameter(const Json& j, AnimatorParameter& p, ReadContext& ctx) {
    if (!CheckFields(j, {"name", "type", "default"}, "parameter", ctx)) return false;
    if (!Name(j, "name", p.name, ctx)) return false;
    {
        ReadContext::Scope s(ctx, "type");
        static const std::pair<const char*, AnimatorParameterType> types[] = {
            {"int", AnimatorParameterType::Int},
            {"float", AnimatorParameterType::Float},
            {"bool", AnimatorParameterType::Bool},
            {"trigger", AnimatorParameterType::Trigger}};
        // A missing type ends in the same error as an unknown one; contains is tested first
        // because a const object must not be indexed by an absent key.
        auto found = std::find_if(std::begin(types), std::end(types),
                                  [&](auto& t) { return j.contains("type") && j["type"] == t.first; });
        if (found == std::end(types)) return ctx.Error("expected int, float, bool or trigger");
        p.type = found->second;
    }
    if (!j.contains("default")) return true;
    ReadContext::Scope s(ctx, "default");
    const Json& d = j["default"];
    switch (p.type) {
        case AnimatorParameterType::Int: {
            int v = 0;
            if (!FieldCodec<int>::Read(d, v, ctx)) return false;
            p.defaultValue = static_cast<float>(v);
            return true;
        }
        case AnimatorParameterType::Float:
            return FieldCodec<float>::Read(d, p.defaultValue, ctx);
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger: {
            bool v = false;
            if (!FieldCodec<bool>::Read(d, v, ctx)) return false;
            p.defaultValue = v ? 1.0f : 0.0f;
            return true;
        }
    }
    return true;
}

// Resolves the parameter to its index, picks the mode and checks it against the type. The
// parameter list has to be complete by now, as the index is used on values_ at run time.
bool ReadCondition(const Json& j, const std::vector<AnimatorParameter>& params, AnimatorCondition& c,
                   ReadContext& ctx) {
    if (!CheckFields(j, {"parameter", "mode", "value"}, "condition", ctx)) return false;
    std::string name;
    if (!Name(j, "parameter", name, ctx)) return false;
    auto p = std::find_if(params.begin(), params.end(), [&](auto& x) { return x.name == name; });
    if (p == params.end()) {
        ReadContext::Scope s(ctx, "parameter");
        return ctx.Error("no parameter '" + name + "'");
    }
    c.parameter = static_cast<int>(p - params.begin());

    using M = AnimatorConditionMode;
    static const std::pair<const char*, M> modes[] = {
        {"Equals", M::Equals}, {"NotEquals", M::NotEquals}, {"Greater", M::Greater}, {"Less", M::Less},
        {"True", M::True},     {"False", M::False},         {"Trigger", M::Trigger}};
    {
        ReadContext::Scope s(ctx, "mode");
        // The mode may be left out for a bool, which then means True, and for a trigger; a number
        // has no natural choice, so it must name one.
        if (j.contains("mode")) {
            auto found = std::find_if(std::begin(modes), std::end(modes),
                                      [&](auto& m) { return j["mode"] == m.first; });
            if (found == std::end(modes)) return ctx.Error("unknown condition mode");
            c.mode = found->second;
        } else if (p->type == AnimatorParameterType::Bool) {
            c.mode = M::True;
        } else if (p->type == AnimatorParameterType::Trigger) {
            c.mode = M::Trigger;
        } else {
            return ctx.Error("a number condition needs a mode");
        }
        bool fits = false;
        switch (p->type) {
            case AnimatorParameterType::Int:
                fits = c.mode == M::Equals || c.mode == M::NotEquals || c.mode == M::Greater ||
                       c.mode == M::Less;
                break;
            case AnimatorParameterType::Float:
                fits = c.mode == M::Greater || c.mode == M::Less;
                break;
            case AnimatorParameterType::Bool:
                fits = c.mode == M::True || c.mode == M::False;
                break;
            case AnimatorParameterType::Trigger:
                // True is accepted for a trigger but stored as Trigger, because TryTransition
                // clears only conditions in that mode. The fit is worked out first: after the
                // overwrite, a wrong mode such as Less could not be told apart.
                fits = c.mode == M::Trigger || c.mode == M::True;
                c.mode = M::Trigger;
                break;
        }
        if (!fits) return ctx.Error("mode does not suit the parameter's type");
    }
    bool numeric = p->type == AnimatorParameterType::Int || p->type == AnimatorParameterType::Float;
    ReadContext::Scope s(ctx, "value");
    if (numeric && !j.contains("value")) return ctx.Error("a number condition needs a value");
    if (!numeric && j.contains("value")) return ctx.Error("only number conditions take a value");
    if (numeric) return FieldCodec<float>::Read(j["value"], c.threshold, ctx);
    return true;
}

int StateIndex(const std::vector<AnimatorState>& states, const std::string& name) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

bool ReadTransition(const Json& j, const std::vector<AnimatorState>& states,
                    const std::vector<AnimatorParameter>& params, AnimatorTransition& t, ReadContext& ctx) {
    if (!CheckFields(
            j, {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"},
            "transition", ctx))
        return false;
    std::string from, to;
    if (!Name(j, "from", from, ctx) || !Name(j, "to", to, ctx)) return false;
    // 'any' becomes -1, the number TryTransition looks for in its first pass. StateIndex also
    // returns -1 for an unknown name, so the next test has to look at the text as well.
    t.from = from == "any" ? -1 : StateIndex(states, from);
    if (from != "any" && t.from < 0) {
        ReadContext::Scope s(ctx, "from");
        return ctx.Error("no state '" + from + "'");
    }
    // No special case for 'any' is needed: Read refuses a state of that name, so it fails here as
    // a target.
    t.to = StateIndex(states, to);
    if (t.to < 0) {
        ReadContext::Scope s(ctx, "to");
        return ctx.Error("no state '" + to + "'");
    }
    if (!Optional(j, "hasExitTime", t.hasExitTime, ctx) || !Optional(j, "exitTime", t.exitTime, ctx) ||
        !Optional(j, "duration", t.duration, ctx) ||
        !Optional(j, "canTransitionToSelf", t.canTransitionToSelf, ctx))
        return false;
    for (auto [key, value] : {std::pair{"exitTime", t.exitTime}, std::pair{"duration", t.duration}})
        if (value < 0) {
            ReadContext::Scope s(ctx, key);
            return ctx.Error("cannot be negative");
        }
    if (j.contains("conditions")) {
        ReadContext::Scope s(ctx, "conditions");
        const Json& list = j["conditions"];
        if (!list.is_array()) return ctx.Error("expected a list of conditions");
        t.conditions.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            ReadContext::Scope is(ctx, i);
            if (!ReadCondition(list[i], params, t.conditions[i], ctx)) return false;
        }
    }
    // With neither, Holds would be true at once and the state would be left in the first frame the
    // transition is tried.
    if (t.conditions.empty() && !t.hasExitTime)
        return ctx.Error("a transition needs conditions or an exit time");
    return true;
}

}  // namespace

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Sections are read in order of need, whatever their order in the file: conditions need the
// parameters, states need the named clips, and the default state and transitions need the states.
// Expects a newly made controller; after false its contents are incomplete.
bool AnimatorController::Read(const Json& j, ReadContext& ctx) {
    if (!CheckFields(j, {"parameters", "clips", "states", "defaultState", "transitions"}, "controller", ctx))
        return false;

    if (j.contains("parameters")) {
        ReadContext::Scope s(ctx, "parameters");
        const Json& list = j["parameters"];
        if (!list.is_array()) return ctx.Error("expected a list of parameters");
        parameters_.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            ReadContext::Scope is(ctx, i);
            if (!ReadParameter(list[i], parameters_[i], ctx)) return false;
            // The first match differs from i only if an earlier entry has the name: for speed,
            // jump, speed the third entry finds index 0 instead of 2.
            if (FindParameter(parameters_[i].name) != static_cast<int>(i))
                return ctx.Error("parameter '" + parameters_[i].name + "' is defined twice");
        }
    }

    // Lives for this call only. States share ownership of the clips they name, and a clip no state
    // uses goes away with the map, though an error in it still fails the load.
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    if (j.contains("clips")) {
        ReadContext::Scope s(ctx, "clips");
        if (!j["clips"].is_object()) return ctx.Error("expected clips by name");
        for (auto it = j["clips"].begin(); it != j["clips"].end(); ++it) {
            ReadContext::Scope cs(ctx, it.key());
            auto clip = std::make_shared<AnimationClip>();
            clip->name = it.key();
            if (!clip->Read(*it, ctx)) return false;
            clips[it.key()] = std::move(clip);
        }
    }

    {
        ReadContext::Scope s(ctx, "states");
        if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
            return ctx.Error("a controller needs a list of states");
        const Json& list = j["states"];
        states_.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            ReadContext::Scope is(ctx, i);
            const Json& sj = list[i];
            AnimatorState& st = states_[i];
            if (!CheckFields(sj, {"name", "clip", "speed", "loop"}, "state", ctx)) return false;
            if (!Name(sj, "name", st.name, ctx)) return false;
            // A state with this name could not be addressed by a transition's from, where the word
            // is taken.
            if (st.name == "any") return ctx.Error("'any' names every state in transitions");
            if (FindState(st.name) != static_cast<int>(i))
                return ctx.Error("state '" + st.name + "' is defined twice");
            if (sj.contains("clip")) {
                ReadContext::Scope cs(ctx, "clip");
                const Json& c = sj["clip"];
                if (c.is_string()) {
                    auto found = clips.find(c.get<std::string>());
                    if (found == clips.end()) return ctx.Error("no clip '" + c.get<std::string>() + "'");
                    st.clip = found->second;
                } else {
                    auto clip = std::make_shared<AnimationClip>();
                    clip->name = st.name;
                    if (!clip->Read(c, ctx)) return false;
                    st.clip = std::move(clip);
                }
            } else {
                // This keeps clip non-null in every state, as Animator dereferences it without a
                // test.
                st.clip = std::make_shared<AnimationClip>();  // an empty state: waits on its transitions
            }
            // The clip's own setting is the default and the state may override it, so two states
            // can play one clip, one looping and one not.
            st.loop = st.clip->loop;
            if (!Optional(sj, "speed", st.speed, ctx) || !Optional(sj, "loop", st.loop, ctx)) return false;
            // FireEvents and ExitTimeReached expect time to move forward, so a negative rate is
            // refused.
            if (st.speed < 0) {
                ReadContext::Scope ss(ctx, "speed");
                return ctx.Error("a speed cannot be negative");
            }
        }
    }

    // Left out, defaultState_ keeps its initial value.
    if (j.contains("defaultState")) {
        std::string name;
        if (!Name(j, "defaultState", name, ctx)) return false;
        defaultState_ = FindState(name);
        if (defaultState_ < 0) {
            ReadContext::Scope s(ctx, "defaultState");
            return ctx.Error("no state '" + name + "'");
        }
    }

    if (j.contains("transitions")) {
        ReadContext::Scope s(ctx, "transitions");
        const Json& list = j["transitions"];
        if (!list.is_array()) return ctx.Error("expected a list of transitions");
        transitions_.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            ReadContext::Scope is(ctx, i);
            if (!ReadTransition(list[i], states_, parameters_, transitions_[i], ctx)) return false;
        }
    }
    return true;
}

std::unique_ptr<AnimatorController> AnimatorController::Parse(const Json& j, const std::string& file) {
    auto controller = std::make_unique<AnimatorController>();
    ReadContext ctx(file);
    if (!controller->Read(j, ctx)) {
        Log::Error(ctx.error());
        return nullptr;
    }
    return controller;
}

// Three kinds of failure give null with one log line each: a file that cannot be read, text that
// is not JSON, and content that Read refuses, which Parse logs.
std::unique_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& file) {
    bool ok = false;
    std::string text = Resources::ReadFile(file, &ok);
    if (!ok) {
        Log::Error(file + ": cannot be read");
        return nullptr;
    }
    Json j;
    JsonTextError parseError;
    if (!ParseJsonText(text, j, &parseError)) {
        Log::Error(file + ": not valid JSON at byte " + std::to_string(parseError.byte) + ": " +
                   parseError.message);
        return nullptr;
    }
    return Parse(j, file);
}

}  // namespace engine
