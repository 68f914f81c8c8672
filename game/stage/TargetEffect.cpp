/*
 * Caches the particle systems and tweens of an object's tree in Init and starts them together in
 * PlayEffects, which plays nothing before Init.
 */
#include "game/stage/TargetEffect.h"

#include "engine/core/GameObject.h"

REGISTER_COMPONENT(TargetEffect, "TargetEffect")

void TargetEffect::Describe(engine::TypeBuilder<TargetEffect>&) {}

void TargetEffect::Init() {
    // Clearing first keeps a second Init from listing an effect twice.
    effs.clear();
    tweens.clear();
    for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        effs.emplace_back(p);
    for (Tweener::Tween* t : gameObject()->GetComponentsInChildren<Tweener::Tween>(true))
        tweens.emplace_back(t);
}

void TargetEffect::PlayEffects() {
    for (auto& p : effs)
        if (p) p->Play();
    for (auto& t : tweens)
        if (t) t->Play();
}
