#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/stage/TouchObject.h"

namespace engine {
class SpriteRenderer;
}
namespace Tweener {
class TweenAlpha;
}

// A roof, tree or wall the train walks behind: it fades and comes in front of the train while the
// head is under it, and turns opaque again once the last cat has left.
class TouchCoverObject : public TouchObject {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    std::vector<engine::Ref<Tweener::TweenAlpha>> tweenAlphas;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear();
    int yOffset = 0;
    int sortingOrder = 0;

    void Init() override;
    void EnterZone() override;
    void ExitZone() override;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    static void Describe(engine::TypeBuilder<TouchCoverObject>& t);
};
