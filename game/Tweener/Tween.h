#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/platform/Log.h"
#include "engine/render/AnimationCurve.h"
#include "engine/resources/ComponentRegistry.h"

namespace Tweener {

// Authored fields (prefab and scene files). Every tween:
//   curve            easing over the progress 0..1: a preset name or keys (linear when left out)
//   duration         seconds for one run from 0 to 1, above 0 (default 1)
//   delay            seconds before a forward run
//   tweenType        "Normal" or "PingPong" (or 0 / 1)
//   isInfinity       restart whenever a run ends
//   isAwakePlay      play forward on the object's first frame
//   ignoreTimeScale  advance by real frame time
// The from/to values, each also accepted as plain "from" / "to":
//   TweenAlpha, TweenUIAlpha, TweenUITextAlpha   fromColor, toColor (alpha numbers, default 0 / 1)
//   TweenColor, TweenUIColor, TweenUITextColor   fromColor, toColor (colours, default white)
//   TweenPosition                                fromPosition, toPosition, isLocal (default true)
//   TweenUIPosition                              fromPosition, toPosition (anchored x, y)
//   TweenRotation, TweenUIRotation               fromRotation, toRotation (Euler degrees)
//   TweenScale, TweenUIScale                     fromScale, toScale (default 0 0 0 / 1 1 1)
// GroupTween: lifeTime, isEndActive, isIgnoreTime.
//
// A tween moves one property of its own object from a from value to a to value. It is enabled
// only while it has work: a run, or an end action still to run in the frame after the run.
class Tween : public engine::Behaviour {
public:
    enum class TweenType { Normal = 0, PingPong = 1 };

protected:
    std::function<void()> _endFunc;

public:
    bool _ignoreTimeScale = false;
    TweenType _curTweenType = TweenType::Normal;
    engine::AnimationCurve _curve = engine::AnimationCurve::Linear();
    bool _isInfinity = false;
    bool _isAwakePlay = false;

protected:
    bool _isBackwards = false;
    bool _isPlay = false;

public:
    float _duration = 1;

protected:
    float _speed = 1;
    float _tic = 0;

public:
    float _delay = 0;

protected:
    float _curDelay = 0;

public:
    float lerpValue() const { return _curve.Evaluate(_tic); }
    float tic() const { return _tic; }
    bool isPlay() const { return _isPlay; }
    bool isBackwards() const { return _isBackwards; }

    virtual void SetTweenTarget() {}

protected:
    void Start() override;

public:
    virtual void Play(std::function<void()> endTween = {});
    virtual void PlayBack(std::function<void()> endTween = {});
    virtual void Stop();
    virtual void UpdateTween() {}

    void ClearEndFunc() { _endFunc = nullptr; }
    // Stops where it is; a later Play or PlayBack starts a new run.
    void Pause() { Tween::Stop(); }

    static void Describe(engine::TypeBuilder<Tween>& t);

protected:
    void Awake() override { SetTweenTarget(); }
    void Update() override;

    // The animated component, bound now if creation did not bind it (the tween was played before
    // its object was first activated); null, with one error line, when the object has none.
    template <class T>
    T* Target(engine::Ref<T>& target) {
        if (!target) target = GetComponent<T>();
        if (!target && !_reportedNoTarget) {
            _reportedNoTarget = true;
            engine::Log::Error("Tween has nothing to animate: " + gameObject()->name());
        }
        return target.get();
    }

    // Plain interpolation: t is clamped, so the value stays between a and b whatever the curve.
    static float Lerp(float a, float b, float t);
    static engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t);
    // Lets a curve that passes 1 or dips below 0 show, for scale and slide-in tweens: exact for a
    // from value of zero; a non-zero from value is added once more past the ends.
    static engine::Vector3 Overshoot(engine::Vector3 from, engine::Vector3 to, float v);

private:
    void StartRun(float tic, bool backwards, std::function<void()> endTween);

    bool _reportedNoTarget = false;
};

}  // namespace Tweener
