#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Animator;
}
class BtnMainPanel;
class CatJellyPanel;

// The currency bar at the top of the lobby; one help bubble open at a time.
class MainPanel : public engine::Behaviour {
public:
    engine::Ref<CatJellyPanel> catJellyPanel;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<BtnMainPanel>> upPanelButtons;
    int curAnimatorInt = 0;

    void Init(std::function<void(int)> action);
    void SetAnimator(int No);
    void ShowCatJellyTime(std::optional<float> time);

    static void Describe(engine::TypeBuilder<MainPanel>& t);
};
