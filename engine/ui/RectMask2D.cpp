/*
 * Links an enabled mask to its element as clipper_; disabling clears the link only if it still
 * points to this mask.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(engine::RectMask2D, "RectMask2D")

namespace engine {

void RectMask2D::OnEnable() {
    UIBehaviour::OnEnable();
    if (RectTransform* rt = rectTransform()) rt->clipper_ = this;
}

void RectMask2D::OnDisable() {
    if (RectTransform* rt = rectTransform(); rt && rt->clipper_ == this) rt->clipper_ = nullptr;
    UIBehaviour::OnDisable();
}

}  // namespace engine
