#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/Tween.h"

// Plays every tween on its object and below together and reports once the group's time is up.
// It does not watch the tweens: it ends after lifeTime, whatever an endless tween among them does.
class GroupTween : public engine::Behaviour {
public:
    std::function<void()> EndCallBack;
    std::vector<engine::Ref<Tweener::Tween>> _tweenerArray;
    // The group's play time; raised at gathering to the longest duration + delay of its tweens.
    float lifeTime = 0;
    float curPlayTime = 0;
    bool _isEndActive = true;
    bool _isInit = false;
    bool _isIgnoreTime = false;

    // Gathers the tweens (inactive ones included) once.
    void Init();
    // Activates the object and plays every tween forward.
    void Play(std::function<void()> endCallBack = {}, bool isEndActive = true);
    // Plays every tween backward; the object's active flag is left alone.
    void PlayBack(std::function<void()> endCallBack = {}, bool isEndActive = true);

    static void Describe(engine::TypeBuilder<GroupTween>& t);

protected:
    void Update() override;

private:
    void Begin(std::function<void()> endCallBack, bool isEndActive);
};
