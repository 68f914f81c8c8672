#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/foundation/TargetType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The player's catnip on the top panel, redrawn when a stage pick-up adds some.
class UpPanelCatnip : public engine::Behaviour {
public:
    engine::Ref<engine::Text> targetText;
    engine::Ref<engine::Image> targetIcon;

    void Init(TargetType type);
    void InGameState();
    void ShowCatnipAmount();
    // Where the icon is, for effects that fly into it.
    engine::Vector3 CatnipIconPos() const;

    static void Describe(engine::TypeBuilder<UpPanelCatnip>& t);
};
