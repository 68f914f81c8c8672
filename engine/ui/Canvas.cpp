/*
 * Maps a screen of any pixel size to a canvas measured in reference units and keeps track of which
 * canvases are enabled. The scale factor is worked out afresh from the platform's screen size on
 * each call, and the size and point conversions all rest on it. Enabling a canvas links it to its
 * RectTransform and the shared list, from which the layout pass takes the roots in drawing order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(engine::Canvas, "Canvas")

namespace engine {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*>& list = *new std::vector<Canvas*>;
    return list;
}
[[maybe_unused]] const bool kReset = [] {
    World::AddResetHook([] { Enabled().clear(); });
    return true;
}();
}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Property("referenceResolution", &Canvas::SetReferenceResolution);
    t.Field("scaleMode", &Canvas::scaleMode_, {{"Expand", 0}, {"MatchWidth", 1}, {"MatchHeight", 2}});
    t.Property("sortOrder", &Canvas::SetSortOrder);
}

void Canvas::SetReferenceResolution(Vector2 r) {
    referenceResolution_ = r;
    CanvasUpdate::MarkDirty();
}

void Canvas::SetScaleMode(ScaleMode m) {
    scaleMode_ = m;
    CanvasUpdate::MarkDirty();
}

void Canvas::SetSortOrder(int order) {
    sortOrder_ = order;
    CanvasUpdate::MarkDirty();
}

Vector2 Canvas::screenSize() {
    return {static_cast<float>(Platform::screenWidth()), static_cast<float>(Platform::screenHeight())};
}

float Canvas::scaleFactor() const {
    Vector2 screen = screenSize();
    Vector2 ref = referenceResolution_;
    // A degenerate reference or screen size falls back to one pixel per unit, which also keeps
    // size() and ScreenToCanvas from dividing by zero.
    if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float byWidth = screen.x / ref.x, byHeight = screen.y / ref.y;
    switch (scaleMode_) {
        case ScaleMode::MatchWidth:
            return byWidth;
        case ScaleMode::MatchHeight:
            return byHeight;
        case ScaleMode::Expand:
            break;
    }
    // With a 1080 x 1920 reference on a 1440 x 1920 screen, the width ratio is 1.33 and the height
    // ratio 1. Expand takes 1, giving a canvas of 1440 x 1920 units.
    return std::min(byWidth, byHeight);
}

Vector2 Canvas::size() const {
    return screenSize() / scaleFactor();
}

Rect Canvas::pixelRect() const {
    Vector2 s = screenSize();
    return {0, 0, s.x, s.y};
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    return screen / scaleFactor();
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const {
    return canvas * scaleFactor();
}

bool Canvas::isRootCanvas() const {
    RectTransform* rt = rectTransform();
    return rt && !rt->parentRect();
}

void Canvas::OnEnable() {
    UIBehaviour::OnEnable();
    if (RectTransform* rt = rectTransform()) rt->canvas_ = this;
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The link is cleared only if it is still ours, so another canvas's link survives.
    if (RectTransform* rt = rectTransform(); rt && rt->canvas_ == this) rt->canvas_ = nullptr;
    drawList_.clear();
    UIBehaviour::OnDisable();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Enabled())
        if (c->alive() && c->isRootCanvas()) out.push_back(c);
    // Equal sort orders fall back to the instance id, so the order does not depend on which canvas
    // was enabled first.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder_ != b->sortOrder_ ? a->sortOrder_ < b->sortOrder_
                                              : a->instanceId() < b->instanceId();
    });
    return out;
}

// Runs the pass even when nothing is marked dirty.
void Canvas::ForceUpdateCanvases() {
    CanvasUpdate::Run();
}

}  // namespace engine
