#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/stage/TargetEffect.h"

// The four bursts shown where a random box or catnip was collected.
class EffectManager : public engine::Behaviour {
public:
    engine::Ref<TargetEffect> speedUpCatEff;
    engine::Ref<TargetEffect> speedDownCatEff;
    engine::Ref<TargetEffect> normalCatEff;
    engine::Ref<TargetEffect> catnipEff;

    // Finds the four effect children by name and sets each up.
    void Init();
    void PlaySpeedUpEff(engine::Vector2 pos);
    void PlaySpeedDownEff(engine::Vector2 pos);
    void PlayNormalEff(engine::Vector2 pos);
    void PlayCatnipEff(engine::Vector2 pos);

    static void Describe(engine::TypeBuilder<EffectManager>& t);

private:
    engine::Ref<TargetEffect> FindEffect(const char* name);
    static void Play(const engine::Ref<TargetEffect>& eff, engine::Vector2 pos);
};
