/*
 * Holds what stage targets share: finding their parts, draw order, height and telling which cat
 * touched them. Init caches the lifted child and the sprite renderers, so until it has run the
 * sorting, lifting and child lookup do nothing.
 */
#include "game/stage/Target.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameData/StaticData.h"
#include "game/stage/HeadCat.h"

void Target::Init(float sortLayerY) {
    engine::GameObject* child = gameObject()->Find("Target");
    // Without a child named Target this stays null, and SetHigh and FindUnderTarget then do
    // nothing.
    targetTrans = child ? child->transform() : nullptr;
    spriteRenderers.clear();
    for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        spriteRenderers.emplace_back(r);
    SetSpriteSortOrder(sortLayerY);
}

void Target::SetSpriteSortOrder(float sortLayerY) {
    // A centre at y 4.5 gives row 4, so its first renderer gets -4 * sortOrderOffset - 10 and the
    // next one less.
    const int row = SortRow(sortLayerY);
    // Lower rows draw over higher ones; within a target, tree order decides.
    for (size_t k = 0; k < spriteRenderers.size(); ++k)
        if (auto* r = spriteRenderers[k].get())
            r->SetSortingOrder(-StaticData::sortOrderOffset * row - 10 - static_cast<int>(k));
}

void Target::SetHigh(int high) {
    if (targetTrans) targetTrans->SetLocalPosition({0, StaticData::highFloat * static_cast<float>(high), 0});
}

Cat* Target::CatOf(engine::Collider2D& col) {
    return col.gameObject()->GetComponent<Cat>();
}

Cat* Target::HeadCatOf(engine::Collider2D& col) {
    return col.gameObject()->GetComponent<HeadCat>();
}

engine::GameObject* Target::FindUnderTarget(const char* path) const {
    return targetTrans ? targetTrans->gameObject()->Find(path) : nullptr;
}
