/*
 * Looks up the effect children once, then moves the wanted one to a 2D point and plays it there.
 * Init has to run first: a play request whose effect was not found does nothing. Each kind has a
 * single instance, so a repeat moves and replays that same one.
 */
#include "game/stage/EffectManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

REGISTER_COMPONENT(EffectManager, "EffectManager")

void EffectManager::Describe(engine::TypeBuilder<EffectManager>&) {}

engine::Ref<TargetEffect> EffectManager::FindEffect(const char* name) {
    engine::GameObject* child = gameObject()->Find(name);
    TargetEffect* eff = child ? child->GetComponent<TargetEffect>() : nullptr;
    // A missing child and a child without the component end alike: one logged error and a null
    // that Play skips.
    if (!eff) {
        engine::Log::Error(std::string("Can't Find ") + name);
        return nullptr;
    }
    eff->Init();
    return eff;
}

void EffectManager::Init() {
    speedUpCatEff = FindEffect("SpeedUpCatEffect");
    speedDownCatEff = FindEffect("SpeedDownCatEffect");
    normalCatEff = FindEffect("NormalCatEffect");
    catnipEff = FindEffect("CatnipEffect");
}

void EffectManager::Play(const engine::Ref<TargetEffect>& eff, engine::Vector2 pos) {
    if (!eff) return;
    eff->transform()->SetPosition({pos.x, pos.y, 0});
    eff->PlayEffects();
}

void EffectManager::PlaySpeedUpEff(engine::Vector2 pos) {
    Play(speedUpCatEff, pos);
}
void EffectManager::PlaySpeedDownEff(engine::Vector2 pos) {
    Play(speedDownCatEff, pos);
}
void EffectManager::PlayNormalEff(engine::Vector2 pos) {
    Play(normalCatEff, pos);
}
void EffectManager::PlayCatnipEff(engine::Vector2 pos) {
    Play(catnipEff, pos);
}
