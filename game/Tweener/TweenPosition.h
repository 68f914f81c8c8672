#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/Tweener/Tween.h"

namespace Tweener {

// Moves its object between two points, in its parent's space or in world space.
class TweenPosition : public Tween {
public:
    engine::Vector3 _fromPosition{};
    engine::Vector3 _toPosition{};
    bool _isLocal = true;

    void SetTweenTarget() override;
    void Stop() override;
    void UpdateTween() override;

    static void Describe(engine::TypeBuilder<TweenPosition>& t);

private:
    void Write(engine::Transform& target, engine::Vector3 position) const;

    engine::Ref<engine::Transform> _transform;
};

}  // namespace Tweener
