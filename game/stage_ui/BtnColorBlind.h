#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The colour-blind switch of an option window: a press turns the setting on or off, keeps it in
// the profile, recolours the stage's timer, areas and guide marks at once, and shows the child
// "Off" while off. Its caption (child "Caption", text 1450) names it.
class BtnColorBlind : public engine::Behaviour {
public:
    void Init();
    void Toggle();
    bool isOn() const;

    // Every timer, area and guide mark in the loaded scenes takes the current palette.
    static void RefreshStage();

    static void Describe(engine::TypeBuilder<BtnColorBlind>& t);

private:
    void Show();

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> off;
};
