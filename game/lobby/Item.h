#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
}  // namespace engine
namespace Tweener {
class TweenScale;
}

// A lobby item placed from the item window: once used it spreads its smell area for a few
// seconds, and every cat the area touches walks to it.
class Item : public engine::Behaviour {
public:
    engine::Ref<engine::CircleCollider2D> col;
    engine::Ref<Tweener::TweenScale> twScale;

    int id() const { return _id; }

    void Init(int id);
    void UseItem();
    void DelItem();

    // Every item smells of flavour 1 at strength 1.
    static constexpr int kFlavor = 1;
    static constexpr int kStrength = 1;
    static constexpr float kLifeSeconds = 3.0f;

    static void Describe(engine::TypeBuilder<Item>& t);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    int _id = 0;
};
