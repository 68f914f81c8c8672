/*
 * Lets authored data or code show or hide a mask's own graphic, marking the canvas dirty.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/CanvasUpdate.h"

REGISTER_COMPONENT(engine::Mask, "Mask")

namespace engine {

void Mask::Describe(TypeBuilder<Mask>& t) {
    t.Property("showMaskGraphic", &Mask::SetShowMaskGraphic);
}

void Mask::SetShowMaskGraphic(bool on) {
    showMaskGraphic_ = on;
    CanvasUpdate::MarkDirty();
}

}  // namespace engine
