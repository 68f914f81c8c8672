#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/Tween.h"

// One burst effect: every particle system and tween of its tree played together.
class TargetEffect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> effs;
    std::vector<engine::Ref<Tweener::Tween>> tweens;

    void Init();
    void PlayEffects();

    static void Describe(engine::TypeBuilder<TargetEffect>& t);
};
