/*
 * Runs a state machine over animation clips, once per frame for each listed animator. OnEnable and
 * OnDisable put animators on and off a shared list; a frame hook calls EvaluateAll, which hands
 * each one its time step. Evaluate then goes in a fixed order: move time and fire events, try a
 * transition, write the tracks. Event handlers and SetActive can run foreign code in the middle of
 * this, so the steps recheck alive(), entered_ and serial_ before going on. Tracks reach their
 * objects through indices built by ResolveTargets, which needs a controller and an awake
 * component.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

namespace engine {

REGISTER_COMPONENT(Animator, "Animator")

namespace {

// A frame long enough to cross more loops than this only fires the events of the last ones.
constexpr long kMaxLoopsPerFrame = 8;

std::vector<Ref<Animator>>& Running() {
    // Never destroyed: animators torn down at exit still unregister.
    static auto& running = *new std::vector<Ref<Animator>>;
    return running;
}

[[maybe_unused]] const bool kHooked = [] {
    World::AddResetHook([] { Running().clear(); });
    FrameLoop::AddHook(FramePhase::AfterRoutines, [] { Animator::EvaluateAll(); });
    return true;
}();

void Unlist(const Animator* a) {
    auto& r = Running();
    r.erase(std::remove_if(r.begin(), r.end(), [a](const Ref<Animator>& x) { return !x || x.get() == a; }),
            r.end());
}

bool NeedsRenderer(AnimationProperty p) {
    return p == AnimationProperty::Sprite || p == AnimationProperty::Color || p == AnimationProperty::Alpha;
}

// Replaces just the axes whose mask bit is set: mask 5 (1 + 4) takes x and z from the sample and
// leaves y as the object has it.
Vector3 Masked(Vector3 current, const float v[4], uint8_t mask) {
    if (mask & 1) current.x = v[0];
    if (mask & 2) current.y = v[1];
    if (mask & 4) current.z = v[2];
    return current;
}

}  // namespace

Animator::Animator() = default;

Animator::~Animator() {
    Unlist(this);
}

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Custom("controller", [](Animator& a, const Json& j, ReadContext& ctx) {
        if (j.is_null()) {
            a.SetController(nullptr);
            return true;
        }
        if (!j.is_string()) return ctx.Error("expected an animator controller path");
        // The file's own error line names the fault; a broken controller logs its line on loading.
        auto* c = Resources::TryLoad<AnimatorController>(j.get<std::string>());
        if (!c) return ctx.Error("no animator controller \"" + j.get<std::string>() + "\"");
        a.SetController(c);
        return true;
    });
    t.Property("speed", &Animator::SetSpeed);
    t.Property("unscaledTime", &Animator::SetUnscaledTime);
}

void Animator::EvaluateAll() {
    // A snapshot: events may create, enable or destroy animators.
    std::vector<Ref<Animator>> list = Running();
    for (auto& ref : list) {
        Animator* a = ref.get();
        // An animator evaluated earlier in the pass may have destroyed or disabled this one; one
        // enabled during the pass waits for the next frame.
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Evaluate(a->unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void Animator::Awake() {
    awake_ = true;
    // Values set and states entered before Awake are kept: this looks up targets and resets
    // nothing.
    if (controller_) ResolveTargets();
}

void Animator::OnEnable() {
    Running().push_back(this);
}

void Animator::OnDisable() {
    Unlist(this);
    // With a controller set this goes through Enter, whose serial_ bump stops an Apply or event
    // loop that caused the disabling.
    ResetToDefault();
}

void Animator::SetController(AnimatorController* controller) {
    // Assigned first because ResetToDefault reads the parameters and default state from it. The
    // old target indices are dropped as they fit only the old controller's tracks.
    controller_ = controller;
    targets_.clear();
    trackTargets_.clear();
    ResetToDefault();
    if (awake_ && controller_) ResolveTargets();
}

void Animator::Rebind() {
    ResetToDefault();
    if (awake_ && controller_) ResolveTargets();
}

void Animator::ResetToDefault() {
    values_.clear();
    // State -1 goes with having no controller; code that indexes states() tests for it instead of
    // testing the pointer.
    state_ = -1;
    if (!controller_) return;
    for (auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
    Enter(controller_->defaultState());
}

void Animator::Report(std::string problem) const {
    if (reported_.insert(problem).second)
        Log::Error("Animator \"" + (gameObject() ? gameObject()->name() : std::string()) + "\": " + problem);
}

// Builds the two-level lookup Apply uses. Tracks with equal paths share one target: the paths "",
// "Body", "" give the trackTargets_ entries 0, 1, 0. Indices are stored instead of pointers
// because targets_ can reallocate as it grows.
void Animator::ResolveTargets() {
    targets_.clear();
    trackTargets_.assign(controller_->states().size(), {});
    for (size_t s = 0; s < controller_->states().size(); ++s) {
        for (const AnimationTrack& track : controller_->states()[s].clip->tracks) {
            auto found = std::find_if(targets_.begin(), targets_.end(),
                                      [&](const Target& t) { return t.path == track.path; });
            if (found == targets_.end()) {
                Target t{track.path, nullptr, nullptr};
                GameObject* g = track.path.empty() ? gameObject() : gameObject()->Find(track.path);
                // A missing object is still stored, with a null reference, so indices stay aligned
                // with the tracks; Apply skips it.
                if (!g) Report("no object at path \"" + track.path + "\"");
                t.object = g;
                if (g) t.renderer = g->GetComponent<SpriteRenderer>();
                targets_.push_back(std::move(t));
                found = targets_.end() - 1;
            }
            if (NeedsRenderer(track.property) && found->object && !found->renderer)
                Report("no SpriteRenderer at path \"" + track.path + "\"");
            trackTargets_[s].push_back(static_cast<int>(found - targets_.begin()));
        }
    }
}

// Turns a name into an index of values_, or -1 after reporting why. The typed getters and setters
// go through here, so a failed lookup makes a setter do nothing and a getter return zero or false.
int Animator::Parameter(std::string_view name, int type) const {
    if (!controller_) {
        Report("no controller");
        return -1;
    }
    int i = controller_->FindParameter(name);
    if (i < 0) {
        Report("no parameter \"" + std::string(name) + "\"");
        return -1;
    }
    if (static_cast<int>(controller_->parameters()[i].type) != type) {
        // Indexed by the enum's numeric value, so the order must match AnimatorParameterType.
        static const char* const kTypes[] = {"an int", "a float", "a bool", "a trigger"};
        Report("parameter \"" + std::string(name) + "\" is not " + kTypes[type]);
        return -1;
    }
    return i;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, static_cast<int>(AnimatorParameterType::Int)); i >= 0)
        values_[i] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, static_cast<int>(AnimatorParameterType::Int));
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, static_cast<int>(AnimatorParameterType::Float)); i >= 0) values_[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, static_cast<int>(AnimatorParameterType::Float));
    return i >= 0 ? values_[i] : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, static_cast<int>(AnimatorParameterType::Bool)); i >= 0)
        values_[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, static_cast<int>(AnimatorParameterType::Bool));
    return i >= 0 && values_[i] != 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, static_cast<int>(AnimatorParameterType::Trigger)); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, static_cast<int>(AnimatorParameterType::Trigger)); i >= 0) values_[i] = 0;
}

bool Animator::GetTrigger(std::string_view name) const {
    int i = Parameter(name, static_cast<int>(AnimatorParameterType::Trigger));
    return i >= 0 && values_[i] != 0;
}

bool Animator::IsInState(std::string_view stateName) const {
    return state_ >= 0 && controller_->states()[state_].name == stateName;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return state_ >= 0 ? controller_->states()[state_].name : none;
}

// Not wrapped: 5 seconds into a 2 second clip gives 2.5. A clip without length would divide by
// zero, so it reads 0 at entry and 1 afterwards.
double Animator::Normalized(double time) const {
    double length = controller_->states()[state_].clip->length;
    if (length <= 0) return time > 0 ? 1 : 0;
    return time / length;
}

float Animator::normalizedTime() const {
    return state_ >= 0 ? static_cast<float>(Normalized(time_)) : 0.0f;
}

void Animator::Play(std::string_view stateName) {
    if (!controller_) return Report("no controller");
    int s = controller_->FindState(stateName);
    if (s < 0) return Report("no state \"" + std::string(stateName) + "\"");
    Enter(s);
}

// Entering the current state again counts as a change too: serial_ rises either way, and that is
// how running loops notice.
void Animator::Enter(int state) {
    state_ = state;
    time_ = prevTime_ = 0;
    entered_ = true;
    ++serial_;
}

void Animator::Evaluate(float deltaTime) {
    if (!controller_ || state_ < 0 || !awake_) return;
    if (entered_) {
        // The first frame of a state shows and fires its start; time moves from the next.
        entered_ = false;
        // The flag is cleared before the events fire, so a Play made by a handler sets it again
        // and is seen below.
        FireEvents(0, 0, true);
    } else {
        Advance(static_cast<double>(deltaTime) * speed_ * controller_->states()[state_].speed);
    }
    // If a handler has just entered another state, transitions wait, as that state has yet to fire
    // its start.
    if (!entered_ && alive() && TryTransition()) {
        entered_ = false;
        FireEvents(0, 0, true);
    }
    if (alive() && state_ >= 0) Apply();
}

void Animator::Advance(double deltaTime) {
    prevTime_ = time_;
    time_ += deltaTime;
    FireEvents(prevTime_, time_, false);
}

// Collects the names of the events in the span, then sends them. The lower end is left out unless
// includeFrom is set, so an event on a frame boundary fires in one frame and not in both.
void Animator::FireEvents(double from, double to, bool includeFrom) {
    const AnimatorState& st = controller_->states()[state_];
    const AnimationClip& clip = *st.clip;
    if (clip.events.empty()) return;
    std::vector<std::string> names;
    auto collect = [&](double lo, double hi, bool inclusive) {
        for (const AnimationEvent& e : clip.events)
            if ((inclusive ? e.time >= lo : e.time > lo) && e.time <= hi) names.push_back(e.function);
    };
    const double length = clip.length;
    if (length <= 0) {
        if (includeFrom && from == 0) collect(0, 0, true);
    } else if (!st.loop) {
        // Clamping stops repeats at the end: with length 1, a step from 0.9 to 1.3 checks (0.9,
        // 1], and the next step checks (1, 1], which is empty.
        collect(std::min(from, length), std::min(to, length), includeFrom);
    } else {
        long first = static_cast<long>(std::floor(from / length));
        long last = static_cast<long>(std::floor(to / length));
        // Moves the start to the beginning of a later loop: for first 3 and last 20 it becomes 12,
        // giving nine passes, 12 to 20.
        if (last - first > kMaxLoopsPerFrame) {
            first = last - kMaxLoopsPerFrame;
            from = static_cast<double>(first) * length;
            includeFrom = true;
        }
        // One pass per loop touched. With length 2, a step from 1.5 to 4.5 checks (1.5, 2], [0, 2]
        // and [0, 0.5]; passes after the first include 0, the start of their loop.
        for (long k = first; k <= last; ++k) {
            double base = static_cast<double>(k) * length;
            collect(k == first ? from - base : 0, k == last ? to - base : length,
                    k == first ? includeFrom : true);
        }
    }

    const unsigned serial = serial_;
    for (const std::string& name : names) {
        // A handler may switch state or destroy us: the rest belongs to a clip no longer playing.
        if (serial != serial_ || !alive() || !gameObject()) return;
        if (AnimationEventReceiver::Send(*gameObject(), name) == 0)
            Report("no receiver for animation event \"" + name + "\"");
    }
}

bool Animator::ExitTimeReached(float exitTime) const {
    double cur = Normalized(time_);
    // Time is not wrapped, so an exit time of 1 or more counts whole loops and, once reached,
    // stays reached.
    if (!controller_->states()[state_].loop || exitTime >= 1) return cur >= exitTime;
    // A looping state passes an exit time below 1 once per loop: eligible in that frame only.
    double k = std::floor(cur - exitTime);
    if (k < 0) return false;
    double point = exitTime + k;
    // The second test lets exit time 0 hold on the entry frame, where both times are 0 and nothing
    // has been passed.
    return point > Normalized(prevTime_) || time_ == 0;
}

bool Animator::Holds(const AnimatorTransition& t) const {
    if (t.hasExitTime && !ExitTimeReached(t.exitTime)) return false;
    for (const AnimatorCondition& c : t.conditions) {
        float v = values_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::Equals:
                // Exact comparison is enough: the loader allows Equals and NotEquals on int
                // parameters only.
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEquals:
                ok = v != c.threshold;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::True:
            case AnimatorConditionMode::Trigger:
                ok = v != 0;
                break;
            case AnimatorConditionMode::False:
                ok = v == 0;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Transitions from any state (from is -1) go first, then those from the current state, each group
// in list order. Only the one taken uses up its triggers; a trigger tested by a transition that
// fails stays set.
bool Animator::TryTransition() {
    const auto& all = controller_->transitions();
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : all) {
            if (pass == 0 ? t.from != -1 : t.from != state_) continue;
            // Without this, an any-state transition whose condition stays true would restart its
            // own target every frame.
            if (t.from == -1 && t.to == state_ && !t.canTransitionToSelf) continue;
            if (!Holds(t)) continue;
            for (const AnimatorCondition& c : t.conditions)
                if (c.mode == AnimatorConditionMode::Trigger) values_[c.parameter] = 0;
            Enter(t.to);
            return true;
        }
    }
    return false;
}

// Maps running time to a place in the clip: at 5 seconds in a 2 second clip, a loop samples 1 and
// a non-looping state holds the end at 2.
double Animator::ClipTime() const {
    const AnimatorState& st = controller_->states()[state_];
    double length = st.clip->length;
    if (length <= 0) return 0;
    return st.loop ? std::fmod(time_, length) : std::min(time_, length);
}

void Animator::Apply() {
    if (static_cast<size_t>(state_) >= trackTargets_.size()) return;  // targets not looked up yet
    // Writing the active flag runs other code (and may disable us, which resets the state): the
    // clip is held and the loop stops once the state is no longer the one being written.
    std::shared_ptr<const AnimationClip> clip = controller_->states()[state_].clip;
    const int state = state_;
    const float time = static_cast<float>(ClipTime());
    const unsigned serial = serial_;
    for (size_t i = 0; i < clip->tracks.size() && serial == serial_; ++i) {
        const AnimationTrack& track = clip->tracks[i];
        Target& target = targets_[trackTargets_[state][i]];
        GameObject* g = target.object.get();
        if (!g) continue;
        float v[4];
        track.Sample(time, v);
        Transform* tr = g->transform();
        SpriteRenderer* r = target.renderer.get();
        switch (track.property) {
            case AnimationProperty::Position:
                tr->SetLocalPosition(Masked(tr->localPosition(), v, track.mask));
                break;
            case AnimationProperty::Scale:
                tr->SetLocalScale(Masked(tr->localScale(), v, track.mask));
                break;
            case AnimationProperty::Rotation:
                tr->SetLocalEulerAngles(Masked(tr->localEulerAngles(), v, track.mask));
                break;
            case AnimationProperty::Color:
                if (r) r->SetColor({v[0], v[1], v[2], v[3]});
                break;
            case AnimationProperty::Alpha:
                if (r) r->SetColor(r->color().WithAlpha(v[0]));
                break;
            case AnimationProperty::Sprite:
                if (r) r->SetSprite(track.SampleSprite(time));
                break;
            case AnimationProperty::Active:
                g->SetActive(v[0] > 0.5f);
                break;
        }
    }
}

}  // namespace engine
