#pragma once
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// The root of an interface: its rectangle covers the screen, measured in reference units.
//
// Scaling: the default rule (Expand) takes the smaller of screen width / reference width and
// screen height / reference height as pixels per unit, so the whole 1080 x 1920 reference layout
// always fits on screen; the canvas is then the reference size along one axis and longer along
// the other, and stretched elements take up the extra room. MatchWidth and MatchHeight scale by
// one axis only, for layouts that prefer to be cut rather than framed.
//
// A canvas under another canvas's element is laid out like any element and draws within its
// parent's order; only root canvases have a sort order (higher draws on top).
class Canvas : public UIBehaviour {
public:
    enum class ScaleMode { Expand = 0, MatchWidth = 1, MatchHeight = 2 };

    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r);
    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode m);
    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);

    float scaleFactor() const;  // screen pixels per canvas unit
    Vector2 size() const;       // the canvas in canvas units
    Rect pixelRect() const;     // the screen, in pixels
    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;
    bool isRootCanvas() const;

    // Graphics from back to front as of the last layout.
    const std::vector<Ref<Graphic>>& drawList() const { return drawList_; }

    // Enabled root canvases from back to front.
    static std::vector<Canvas*> RootCanvases();
    // Lays out every canvas now.
    static void ForceUpdateCanvases();

    // The screen in pixels that canvases fill (Platform's screen size).
    static Vector2 screenSize();

    static void Describe(TypeBuilder<Canvas>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasUpdate;
    Vector2 referenceResolution_{1080, 1920};
    ScaleMode scaleMode_ = ScaleMode::Expand;
    int sortOrder_ = 0;
    std::vector<Ref<Graphic>> drawList_;
};

}  // namespace engine
