#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void UIBehaviour::Awake() {
    // Interface components live in rectangles; an object made without one gets it here.
    if (!rectTransform()) gameObject()->SetTransformType<RectTransform>();
}

void UIBehaviour::OnEnable() {
    CanvasUpdate::MarkDirty();
}

void UIBehaviour::OnDisable() {
    CanvasUpdate::MarkDirty();
}

}  // namespace engine
