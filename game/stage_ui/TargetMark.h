#pragma once
#include "engine/core/Behaviour.h"
#include "engine/resources/ComponentRegistry.h"

// Declared early for UIManager; its owner fills it in.
// Base of the guide marks: an arrow turned towards its target.
class TargetMark : public engine::Behaviour {
public:
    virtual void Init() {}
    virtual void DoUpdate() {}
    virtual void ChangeGage(float ratio) { (void)ratio; }
    virtual void SetDirection(float angleFloat) { (void)angleFloat; }
    virtual void GameoverProcess() {}

    static void Describe(engine::TypeBuilder<TargetMark>& t);
};
