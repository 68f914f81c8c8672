/*
 * Runs the tweens on an object and its children as one unit with a shared countdown. The first
 * Play or PlayBack gathers them through Init; Begin then stores the end callback and fills the
 * countdown, and each tween reference that is still set is started. Update drains the countdown
 * and, once it is used up, runs the callback and switches the object off unless it is to stay
 * active.
 */
#include "game/Tweener/GroupTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/foundation/GameTime.h"

REGISTER_COMPONENT(GroupTween, "GroupTween")

void GroupTween::Describe(engine::TypeBuilder<GroupTween>& t) {
    t.Field("lifeTime", &GroupTween::lifeTime);
    t.Field("isEndActive", &GroupTween::_isEndActive);
    t.Field("isIgnoreTime", &GroupTween::_isIgnoreTime);
}

void GroupTween::Init() {
    _isInit = true;
    _tweenerArray.clear();
    for (Tweener::Tween* tween : gameObject()->GetComponentsInChildren<Tweener::Tween>(true)) {
        _tweenerArray.emplace_back(tween);
        // A lifeTime already set acts as a minimum: 2 stays 2 beside a tween of 1 + 0.5, but a
        // tween of 3 + 0.5 raises it to 3.5.
        lifeTime = std::max(lifeTime, tween->_duration + tween->_delay);
    }
}

void GroupTween::Play(std::function<void()> endCallBack, bool isEndActive) {
    if (!_isInit) Init();
    gameObject()->SetActive(true);
    Begin(std::move(endCallBack), isEndActive);
    for (auto& tween : _tweenerArray)
        if (tween) tween->Play();
}

void GroupTween::PlayBack(std::function<void()> endCallBack, bool isEndActive) {
    if (!_isInit) Init();
    Begin(std::move(endCallBack), isEndActive);
    for (auto& tween : _tweenerArray)
        if (tween) tween->PlayBack();
}

void GroupTween::Begin(std::function<void()> endCallBack, bool isEndActive) {
    EndCallBack = std::move(endCallBack);
    _isEndActive = isEndActive;
    curPlayTime = lifeTime;
}

void GroupTween::Update() {
    // The frame that uses up the time still returns here, so the group finishes one frame later.
    if (curPlayTime > 0) {
        curPlayTime -= _isIgnoreTime ? GameTime::deltaTime() : engine::Time::deltaTime();
        return;
    }
    if (EndCallBack) {
        // A copy: the callback may start the group again and replace EndCallBack while it runs.
        auto endCallBack = EndCallBack;
        endCallBack();
        EndCallBack = nullptr;
    }
    // Kept from the last play: an object switched back on by other code goes off again.
    if (!_isEndActive) gameObject()->SetActive(false);
}
