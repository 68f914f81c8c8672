/*
 * Fades a cover and lifts its sprites while the train is beneath it. Init gives each sprite
 * renderer below the object its layer, its order and a fade tween; EnterZone and ExitZone then
 * play that fade forward or back and switch the order. The trigger callbacks choose between them:
 * a head cat entering starts the fade, and the last cat leaving ends it.
 */
#include "game/stage/TouchCoverObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Tweener/TweenAlpha.h"
#include "game/stage/CatManager.h"
#include "game/stage/HeadCat.h"

REGISTER_COMPONENT(TouchCoverObject, "TouchCoverObject")

namespace {
const char* const kLayer = "CatNFadeBox";
constexpr float kFadedAlpha = 0.6f;
constexpr float kFadeSeconds = 0.3f;
constexpr int kInFrontOfTrain = 500;

// A cat's trigger may sit below the object that carries the cat.
Cat* CatOf(const engine::Collider2D& other) {
    return other.gameObject()->GetComponentInParent<Cat>();
}
}  // namespace

void TouchCoverObject::Init() {
    spriteRenderers.clear();
    tweenAlphas.clear();
    // Rows are drawn about -1000 per tile row; the cover sits at its own row, shifted by yOffset.
    sortingOrder = -(yOffset + static_cast<int>(transform()->position().y)) * 1000;
    for (engine::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sr->SetSortingLayerName(kLayer);
        sr->SetSortingOrder(sortingOrder);
        // A new tween is added on each call, so a second Init would leave two fades on the same
        // sprite.
        auto* tw = sr->gameObject()->AddComponent<Tweener::TweenAlpha>();
        tw->_fromColor = 1;
        tw->_toColor = kFadedAlpha;
        tw->_duration = kFadeSeconds;
        tw->_curve = animationCurve;
        spriteRenderers.emplace_back(sr);
        // Both lists grow together, so index i means the same sprite in each; EnterZone and
        // ExitZone rely on this pairing.
        tweenAlphas.emplace_back(tw);
    }
}

void TouchCoverObject::EnterZone() {
    for (size_t i = 0; i < spriteRenderers.size(); ++i) {
        if (!spriteRenderers[i]) continue;
        spriteRenderers[i]->SetSortingLayerName(kLayer);
        // Half a row's step: -4000 becomes -3500, still behind a cover whose own order is -3000.
        spriteRenderers[i]->SetSortingOrder(sortingOrder + kInFrontOfTrain);
        if (tweenAlphas[i]) tweenAlphas[i]->Play();
    }
}

void TouchCoverObject::ExitZone() {
    for (size_t i = 0; i < spriteRenderers.size(); ++i) {
        if (!spriteRenderers[i]) continue;
        spriteRenderers[i]->SetSortingLayerName(kLayer);
        if (tweenAlphas[i]) tweenAlphas[i]->PlayBack();
        spriteRenderers[i]->SetSortingOrder(sortingOrder);
    }
}

void TouchCoverObject::OnTriggerEnter2D(engine::Collider2D& other) {
    // The cast gives null for a contact without a cat as well as for a cat that is not the head,
    // so both are ignored.
    if (dynamic_cast<HeadCat*>(CatOf(other))) EnterZone();
}

void TouchCoverObject::OnTriggerExit2D(engine::Collider2D& other) {
    // The cover stays faded until the whole train has come out from under it.
    Cat* cat = CatOf(other);
    CatManager* cats = cat ? CatManager::Of(*gameObject()) : nullptr;
    if (cats && cats->isLastCat(cat)) ExitZone();
}

void TouchCoverObject::Describe(engine::TypeBuilder<TouchCoverObject>& t) {
    t.Field("animationCurve", &TouchCoverObject::animationCurve);
    t.Field("yOffset", &TouchCoverObject::yOffset);
}
