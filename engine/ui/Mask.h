#pragma once
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

// A rectangular mask that may hide the graphic on its own object (a panel's shape that only
// serves to clip). The graphic still catches the pointer.
class Mask : public RectMask2D {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on);

    static void Describe(TypeBuilder<Mask>& t);

protected:
    bool hidesOwnGraphic() const override { return !showMaskGraphic_; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
