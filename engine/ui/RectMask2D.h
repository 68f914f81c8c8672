#pragma once
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips its children to its rectangle (the axis-aligned bounds of it in canvas space): what
// lies outside is neither hit by the pointer nor drawn, and each clipped graphic reports the
// clip rectangle for the renderer. Masks nest by intersection.
class RectMask2D : public UIBehaviour {
public:
    static void Describe(TypeBuilder<RectMask2D>&) {}

protected:
    friend class CanvasUpdate;
    virtual bool hidesOwnGraphic() const { return false; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
