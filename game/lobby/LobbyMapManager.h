#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenScale.h"

namespace engine {
class SpriteRenderer;
}

// Owns the shade that darkens the house while a furniture window is open; it grows out of the
// main menu button and shrinks back into it.
class LobbyMapManager : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> UIShade;
    engine::Ref<Tweener::TweenScale> twScale;

    void Init();
    void UiShadeConstrol(engine::Vector3 ShadePos, bool Onoff);

    static void Describe(engine::TypeBuilder<LobbyMapManager>& t);
};
