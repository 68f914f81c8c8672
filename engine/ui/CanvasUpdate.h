#pragma once
#include <cstdint>

#include "engine/core/Rect.h"
#include "engine/ui/Affine2.h"

namespace engine {

class Canvas;
class RectTransform;

// The canvas layout pass. Once per frame after LateUpdate it walks every root canvas: places
// each active element by its anchors, lets layout groups place their children, works out the
// inherited canvas-group state and clipping, and lists graphics in draw order for the renderer
// and the event system. The walk itself is cheap arithmetic; texts break their lines only when
// their text or rectangle changed.
//
// Interface setters mark the layout dirty, and the event system lays out again before routing
// when it is, so presses meet what the frame will show.
class CanvasUpdate {
public:
    static void Run();
    static void RunIfDirty();
    static void MarkDirty();
    static bool dirty();
    // Changes with every mark; a rectangle cached by the last pass is current while it holds.
    static uint64_t generation();
    static uint64_t passCount();  // layout passes run, for tests of the dirty flag

private:
    struct Inherited;
    static void Visit(RectTransform& rt, const Rect& parentRect, const Affine2& parentMatrix,
                      const Inherited& in, Canvas& canvas, uint64_t stamp, bool root);
};

}  // namespace engine
