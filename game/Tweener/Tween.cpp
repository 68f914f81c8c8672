#include "game/Tweener/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Tweener {

using engine::Vector3;

void Tween::Describe(engine::TypeBuilder<Tween>& t) {
    t.Field("ignoreTimeScale", &Tween::_ignoreTimeScale);
    t.Field("tweenType", &Tween::_curTweenType, {{"Normal", 0}, {"PingPong", 1}});
    t.Field("curve", &Tween::_curve);
    t.Field("isInfinity", &Tween::_isInfinity);
    t.Field("isAwakePlay", &Tween::_isAwakePlay);
    t.Field("duration", &Tween::_duration);
    t.Field("delay", &Tween::_delay);
}

void Tween::Start() {
    if (_isAwakePlay) Play();
}

void Tween::Play(std::function<void()> endTween) {
    StartRun(0, false, std::move(endTween));
}

void Tween::PlayBack(std::function<void()> endTween) {
    StartRun(1, true, std::move(endTween));
}

void Tween::StartRun(float tic, bool backwards, std::function<void()> endTween) {
    SetEnabled(true);
    _endFunc = std::move(endTween);
    _tic = tic;
    _isBackwards = backwards;
    _isPlay = true;
    _curDelay = _delay;
    if (_duration > 0) {
        _speed = 1 / _duration;
    } else {
        // Authored data error: finish in one step rather than divide by zero.
        engine::Log::Error("Tween duration must be above 0: " + gameObject()->name());
        _speed = std::numeric_limits<float>::max();
    }
    UpdateTween();
}

void Tween::Stop() {
    _endFunc = nullptr;
    _isPlay = false;
    SetEnabled(false);
}

void Tween::Update() {
    if (!_isPlay) {
        if (_endFunc) {
            // A copy: the action may replace _endFunc while it runs (by playing this tween again).
            auto endFunc = _endFunc;
            endFunc();
            _endFunc = nullptr;
        }
        SetEnabled(false);
        return;
    }

    const float dt = _ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (_isBackwards) {
        if (_tic > 0) {
            _tic -= dt * _speed;
            UpdateTween();
            return;
        }
    } else {
        if (_curDelay > 0) {
            _curDelay -= dt;  // the frame that uses up the delay does not advance
            return;
        }
        if (_tic < 1) {
            _tic += dt * _speed;
            UpdateTween();
            return;
        }
        if (_curTweenType == TweenType::PingPong) {
            _isBackwards = true;  // the turn takes a frame of its own; no delay on the way back
            return;
        }
    }

    if (_isInfinity)
        Play();  // drops the end action: an endless tween never ends by itself
    else
        _isPlay = false;
}

float Tween::Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Vector3 Tween::Lerp(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Vector3 Tween::Overshoot(Vector3 from, Vector3 to, float v) {
    Vector3 value = Lerp(from, to, v);
    if (v > 1)
        value += Lerp(from, to, v - 1);
    else if (v < 0)
        value -= Lerp(from, to, std::fabs(v));
    return value;
}

}  // namespace Tweener
