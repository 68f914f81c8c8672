#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
class Cat;

// Base of every thing a stage asks the train to reach. The child "Target" is the part lifted with
// the tile's height; the trigger on the root meets the cats.
class Target : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> targetTrans;
    bool isClear = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;

    virtual void Init(float sortLayerY);
    virtual void HitHeadCat(engine::Collider2D& col) { (void)col; }
    virtual float ReturnTime() { return 0; }
    virtual void GameoverProcess() {}
    virtual void ChangePosition(engine::Vector2 pos) { (void)pos; }

    void SetSpriteSortOrder(float sortLayerY);
    void SetHigh(int high);

    void OnTriggerEnter2D(engine::Collider2D& other) override { HitHeadCat(other); }

    // The row a tile centre's y sorts by.
    static int SortRow(float sortLayerY) { return static_cast<int>(sortLayerY - 0.5f); }

protected:
    // The cat behind a contact, or null for anything else.
    static Cat* CatOf(engine::Collider2D& col);
    // The steered cat behind a contact, or null.
    static Cat* HeadCatOf(engine::Collider2D& col);
    // A child of targetTrans by path, or null.
    engine::GameObject* FindUnderTarget(const char* path) const;
};
