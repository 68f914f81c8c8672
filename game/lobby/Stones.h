#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class SpriteRenderer;
}

// A numbered stone of the cat line; an achievement cat's stone has its own look.
class Stones : public engine::Behaviour {
public:
    std::array<engine::Ref<engine::SpriteRenderer>, 3> spriteRenderers{};  // hundreds first
    engine::Ref<engine::SpriteRenderer> archiveStone;
    engine::Ref<engine::SpriteRenderer> normalStone;
    int id = 0;
    engine::Vector3 catPos;

    bool isLeft() const { return _isLeft; }
    void Init(int no, int type);
    void SetLeft(bool left) { _isLeft = left; }

    static void Describe(engine::TypeBuilder<Stones>& t);

private:
    bool _isLeft = false;
};
