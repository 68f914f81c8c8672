#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

class AnimatorController;
struct AnimatorTransition;
class GameObject;
class SpriteRenderer;

// Plays an AnimatorController on its object (layer 0 only). Each frame after Update and the
// routines it advances the current state, fires the events its clip time passed, takes the first
// transition whose conditions hold and writes the state's tracks onto the objects at their paths.
//
// A state entered (by Play, a transition or as the default) is written at time 0 in that frame and
// fires its time-0 events then; time advances from the next frame. Properties a state does not key
// keep whatever the last state left. At most one transition is taken per frame. Events go to the
// handlers registered on the animator's own object (AnimationEventReceiver); an event nobody
// answers logs once. Disabling the animator (or its object) puts it back to the default state with
// default parameters.
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    AnimatorController* controller() const { return controller_; }
    // Sets the controller, resets parameters and enters its default state; targets are looked up
    // now if the animator is awake, else on Awake.
    void SetController(AnimatorController* controller);

    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken, or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    bool IsInState(std::string_view stateName) const;
    // "" without a controller.
    const std::string& currentStateName() const;
    // Time in the current state over its clip's length; on a looping state the whole part counts
    // the loops. A clip of no length reads 1 once it has run a frame.
    float normalizedTime() const;
    // Enters the state from its start, also when it is already the current state.
    void Play(std::string_view stateName);

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    // Runs on real frame time, so it keeps moving while the game is paused by the time scale.
    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    // Looks the track paths up again (after the object's children changed) and restarts the
    // default state with default parameters.
    void Rebind();

    static void Describe(TypeBuilder<Animator>& t);

    // The frame step for every running animator; the frame loop calls it.
    static void EvaluateAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Target {
        std::string path;
        Ref<GameObject> object;
        Ref<SpriteRenderer> renderer;
    };

    int Parameter(std::string_view name, int type) const;
    // Logs a problem once per animator, prefixed with the object's name.
    void Report(std::string problem) const;
    void ResetToDefault();
    void ResolveTargets();
    void Enter(int state);
    void Evaluate(float deltaTime);
    void Advance(double deltaTime);
    bool TryTransition();
    bool Holds(const AnimatorTransition& t) const;
    bool ExitTimeReached(float exitTime) const;
    double Normalized(double time) const;
    void FireEvents(double from, double to, bool includeFrom);
    void Apply();
    double ClipTime() const;

    AnimatorController* controller_ = nullptr;
    float speed_ = 1;
    bool unscaledTime_ = false;
    bool awake_ = false;
    std::vector<float> values_;                   // per controller parameter
    std::vector<Target> targets_;                 // per distinct track path
    std::vector<std::vector<int>> trackTargets_;  // [state][track] -> targets_ index
    int state_ = -1;
    double time_ = 0, prevTime_ = 0;  // seconds in the state, not wrapped
    bool entered_ = false;            // state entered since the last evaluation
    unsigned serial_ = 0;             // bumps on every Enter, so event dispatch notices a switch
    mutable std::set<std::string, std::less<>> reported_;  // one error line per problem
};

}  // namespace engine
